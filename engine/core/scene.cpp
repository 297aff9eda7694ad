/*
 * Both adders give the scene ownership; the returned pointers stay valid while the vectors grow,
 * since each view is allocated separately.
 */
#include "engine/core/scene.hpp"

namespace engine {

View* Scene::addRoot(std::string name)
{
    m_roots.push_back(View::create(std::move(name)));
    return m_roots.back().get();
}

View* Scene::addTemplate(std::string name)
{
    m_templates.push_back(View::create(std::move(name)));
    return m_templates.back().get();
}

}

#pragma once

#include "engine/core/view.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One loaded scene: its root views and the templates its builder made.
// Templates stay inert: they are copied, never shown.
class Scene {
public:
    explicit Scene(int index) : m_index(index) { }

    int index() const { return m_index; }
    View* addRoot(std::string name);
    View* addTemplate(std::string name);
    const std::vector<std::unique_ptr<View>>& roots() const { return m_roots; }
    const std::vector<std::unique_ptr<View>>& templates() const { return m_templates; }

private:
    friend class App;

    int m_index;
    std::vector<std::unique_ptr<View>> m_roots;
    std::vector<std::unique_ptr<View>> m_templates;
};

using SceneBuilder = std::function<void(Scene&)>;

// Reports when a background scene load has replaced the current scene.
class SceneLoad {
public:
    SceneLoad() = default;
    bool isDone() const { return m_done && *m_done; }

private:
    friend class App;
    explicit SceneLoad(std::shared_ptr<bool> done) : m_done(std::move(done)) { }

    std::shared_ptr<bool> m_done;
};

}

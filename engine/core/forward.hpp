#pragma once

namespace engine {

class App;
class Backend;
class Component;
class Remap;
class Routine;
class Scene;
class View;

}

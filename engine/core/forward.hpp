/*
 * Names the core classes so that headers can use pointers and references to them without their
 * definitions.
 */
#pragma once

namespace engine {

class App;
class Backend;
class Component;
class CopyScope;
class Routine;
class Scene;
class View;

}

#pragma once

#include "engine/engine.h"

namespace engine {
class Animator;
class AudioSource;
class BoxCollider;
class Camera;
class Light;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Projector;
class Renderer;
class RigidBody;
class Shader;
class SpriteRenderer;
class TextMesh;
class Texture;
struct AudioClip;
}  // namespace engine

/// The game is written in the engine's vocabulary.
namespace vorn {
using namespace engine;
}

/*
 * Emits particles and draws them as voxel models or flat quads. A particle stores its birthplace,
 * seed, age and lifetime; pose_of derives the rest afresh whenever it is needed, so motion doesn't
 * depend on the length of the steps. begin enters a system in a shared list, advance_all ages and
 * emits for those listed, and a system leaves once it no longer awaits its end.
 */
#include "engine/render/particle_system.h"

#include "engine/render/drawing/appearance.h"
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

constexpr int most_particles = 1000;

std::vector<Ref<ParticleSystem>> advancing;
RandomStream seeds;

float pick(RandomStream& random, Vec2 range) { return random.real(range.x, range.y); }

}  // namespace

REGISTER_COMPONENT(ParticleSystem)

struct ParticleSystem::Pose {
    Vec3 position;
    Vec3 velocity;
    Quat rotation;  // of the system
    Vec3 tumble_axis;
    float angle = 0.f;
    float size = 0.f;
    Vec4 colour;
    float presence = 1.f;
};

void ParticleSystem::play() {
    for (const auto system : object().get_all_in_children<ParticleSystem>()) system->begin();
}

void ParticleSystem::stop() {
    // Living particles are left to age out, and the stop action waits for them.
    for (const auto system : object().get_all_in_children<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::clear() {
    for (const auto system : object().get_all_in_children<ParticleSystem>()) system->particles_.clear();
}

bool ParticleSystem::is_playing() const { return emitting_ || !particles_.empty(); }

void ParticleSystem::on_enable() {
    if (play_on_enable) begin();
}

void ParticleSystem::on_disable() {
    particles_.clear();
    // Clearing awaits_end_ means that a disabled system drops off the list without its stop
    // action.
    emitting_ = awaits_end_ = false;
}

void ParticleSystem::begin() {
    // A system that was stopped but still has particles may begin again, and keeps them.
    if (emitting_ || !is_running()) return;
    random_ = RandomStream(seeds.bits());
    // Time below zero is the delay still to wait.
    pass_time_ = -delay;
    owed_ = 0.f;
    emitting_ = burst_due_ = awaits_end_ = true;
    // A restart can come while the system is still listed; a second entry would advance it twice a
    // step.
    if (!std::exchange(listed_, true)) advancing.push_back(this);
}

void ParticleSystem::advance_all(float seconds) {
    // A stop action may start other systems, so the list can grow under the walk.
    for (std::size_t index = 0; index < advancing.size(); ++index) {
        // The reference is copied because a system that begins meanwhile may make the vector move
        // its storage.
        if (const Ref<ParticleSystem> system = advancing[index]) system->advance(seconds);
    }
    // The assignment inside the test is intended: it brings listed_ in line with whether the
    // system stays, so that begin can enter it again later.
    std::erase_if(advancing,
                  [](Ref<ParticleSystem> system) { return !system || !(system->listed_ = system->awaits_end_); });
}

void ParticleSystem::advance(float seconds) {
    // Ageing comes before emission, so particles born in this step start at age 0.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (emitting_) emit_for(seconds);
    if (awaits_end_ && !is_playing()) finish();
}

void ParticleSystem::emit_for(float seconds) {
    pass_time_ += seconds;
    if (pass_time_ < 0.f) return;
    // In the step that ends the delay, just the part after it counts: going from -.1 to .1 in a
    // step of .2 earns .1 seconds' worth. The fraction of a particle stays owed, so 2.5 gives 2
    // now and .5 toward the next step.
    owed_ += rate * std::min(seconds, pass_time_);
    const int earned = truncate_to_int(owed_);
    owed_ -= static_cast<float>(earned);
    emit(std::min(earned, most_particles) + (std::exchange(burst_due_, false) ? burst : 0));
    if (pass_time_ < duration) return;
    // The remainder carries over into the next pass. A step longer than several passes still makes
    // one burst due, and a duration of 0 makes each step a pass.
    pass_time_ = duration > 0.f ? std::fmod(pass_time_, duration) : 0.f;
    emitting_ = burst_due_ = loop;
}

void ParticleSystem::emit(int count) {
    // Particles beyond the limit are dropped and not owed.
    count = std::min(count, most_particles - particle_count());
    if (count <= 0) return;
    const Frame birthplace = frame();
    while (count-- > 0) particles_.push_back({birthplace, random_.bits(), 0.f, pick(random_, lifetime)});
}

void ParticleSystem::finish() {
    if (stop_action != StopAction::none) {
        const auto family = object().get_all_in_children<ParticleSystem>();
        // Leaves awaits_end_ set, so the question is asked again in the next step until the whole
        // family has finished.
        if (std::ranges::any_of(family, [](Ref<ParticleSystem> system) { return system->is_playing(); })) return;
    }
    awaits_end_ = false;
    if (stop_action == StopAction::deactivate) object().set_active(false);
    if (stop_action == StopAction::destroy) destroy(object());
}

ParticleSystem::Frame ParticleSystem::frame() const {
    const Vec3 scale = glm::abs(object().world_scale());
    // One scale serves all axes, the largest by size, so an uneven scale doesn't distort the
    // particles' paths.
    return {object().position(), object().rotation() * from_to_rotation(axis::forward, direction),
            std::max({scale.x, scale.y, scale.z})};
}

ParticleSystem::Pose ParticleSystem::pose_of(const Particle& particle) const {
    // The stream restarts from the particle's seed, so the draws below give the same values at
    // each call. Adding, removing or reordering one changes those after it.
    RandomStream random(particle.seed);
    const Frame place = world_space ? particle.birthplace : frame();
    const float age = particle.age, progress = particle.lifetime > 0.f ? age / particle.lifetime : 1.f;

    const float around = random.real(0.f, 2.f * pi) + orbit * to_radians * age;
    const Vec3 outward(std::cos(around), std::sin(around), 0.f);
    // Picks between the cosines of the angles and not between the angles, which spreads directions
    // evenly over the sphere instead of crowding them around the axis.
    const float along = pick(random, glm::cos(spread * to_radians));
    const Vec3 launch =
        (outward * std::sqrt(std::max(1.f - along * along, 0.f)) + axis::forward * along) * pick(random, speed);
    // Speed decays as exp(-drag * age), and travel is its integral: with a drag of 2 and an age of
    // 1, .135 of the speed is left and .432 seconds' worth of path is covered. Without drag the
    // formula would divide by zero.
    const float kept_speed = std::exp(-drag * age), travel = drag > 0.f ? (1.f - kept_speed) / drag : age;
    const Vec3 offset = place.rotation * (outward * pick(random, radius) + launch * travel);

    // Gravity is added after the rotation and so pulls down in the world however the system is
    // turned. The velocity leaves out the scale, as drawing takes just its direction.
    Pose pose{.position = place.origin + (offset + axis::down * (gravity * age * age / 2.f)) * place.scale,
              .velocity = place.rotation * launch * kept_speed + axis::down * gravity * age,
              .rotation = place.rotation,
              .tumble_axis = normalized(random.in_unit_sphere())};
    pose.angle = spin == Vec2() ? 0.f : random.real(0.f, 360.f);
    pose.angle += pick(random, spin) * age;
    pose.size = pick(random, size) * glm::mix(1.f, end_size, progress) * place.scale;
    const Color start = colors.empty() ? Color() : colors[random.integer(0, static_cast<int>(colors.size()))];
    pose.colour =
        start.vector() * glm::mix(Vec4(1.f), end_color.vector(), progress) * current_material().color.vector();
    // fade is the last share of a life: at .25, a particle is whole until .75 and at .4 when
    // progress is .9.
    pose.presence = fade > 0.f ? clamp01((1.f - progress) / fade) : 1.f;
    if (rests_on_ground) pose.position.y = std::max(pose.position.y, ground_clearance);
    return pose;
}

Bounds ParticleSystem::local_bounds() const {
    Bounds box;
    for (const Particle& particle : particles_)
        box = box.merged({object().point_to_local(pose_of(particle).position), Vec3(size.y)});
    return box;
}

void ParticleSystem::draw(DrawList& list) const {
    if (particles_.empty()) return;
    if (mesh && mesh->voxels()) {
        for (const Particle& particle : particles_) draw_model(list, pose_of(particle));
        return;
    }
    const Sprite* picture = find_sprite(sprite);
    FlatStyle style = flat_style(current_material(), picture ? picture->image : nullptr);
    if (!picture) style.shading = FlatShading::glow;
    list.begin_flat(style, object().position(), order);
    for (const Particle& particle : particles_) draw_quad(list, pose_of(particle), picture ? picture->uv : glow_uv);
}

void ParticleSystem::draw_model(DrawList& list, const Pose& pose) const {
    const Quat rotation =
        facing == Facing::velocity ? look_rotation(pose.velocity) : angle_axis(pose.angle, pose.tumble_axis);
    // A model shrinks away as its presence falls, where a quad turns transparent.
    Mat4 matrix(glm::mat3_cast(rotation) * (pose.size * pose.presence));
    matrix[3] = Vec4(pose.position, 1.f);
    list.add_model(*mesh->voxels(), matrix,
                   {.tint = Vec4(linear(Color::from(pose.colour)) * actor_brightness, pose.colour.a),
                    .lit = !additive,
                    .casts_shadow = false});
}

void ParticleSystem::draw_quad(DrawList& list, const Pose& pose, Vec4 uv) const {
    Vec3 right = list.right(), up = list.up();
    if (facing == Facing::flat) {
        right = pose.rotation * axis::right;
        up = pose.rotation * axis::up;
    }
    // A particle at rest has no direction to normalize, so it takes the branch for turned quads
    // instead.
    if (facing == Facing::velocity && pose.velocity != Vec3()) {
        right = normalized(pose.velocity) * stretch;
        // Perpendicular to both the view and the path, so the streak shows its broad side to the
        // camera.
        up = normalized(glm::cross(list.forward(), right));
    } else {
        const float cosine = std::cos(pose.angle * to_radians), sine = std::sin(pose.angle * to_radians);
        // The pair is complete before either vector is assigned, so both are turned from the old
        // values.
        std::tie(right, up) = std::pair(right * cosine + up * sine, up * cosine - right * sine);
    }
    const bool adds_light = additive || shader_kind(current_material()) == Shader::Kind::additive;
    list.add_quad(pose.position, right * pose.size / 2.f, up * pose.size / 2.f, uv,
                  premultiplied(pose.colour * Vec4(1.f, 1.f, 1.f, pose.presence), adds_light));
}

}  // namespace engine

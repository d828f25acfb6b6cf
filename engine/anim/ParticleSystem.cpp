/*
 * Emits, ages, moves and draws short-lived textured quads. Each update first emits what the
 * elapsed time allows, then ages and moves the particles and erases the dead ones; draw turns the
 * survivors into one batch of quads. initParticle fixes a particle's random start values and its
 * change per second, so moving it later needs only the time step. currentOrigin ties emission to
 * drawing: the origin stored at birth is compared with the present one to decide how far a
 * particle trails behind the moving system.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/anim/ParticleDefinition.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

// Multiplying by an odd constant modulo 2^32 maps different counts to different seeds, so systems
// created in a row do not share a random sequence. The counter starts at zero in each run, so the
// same creation order gives the same seeds.
uint32_t nextSeed() {
    static uint32_t counter = 0;
    return ++counter * 2654435761u;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Keeps the slash so a file name can be appended directly: "fx/fire.plist" gives "fx/", and
// "fire.plist" gives an empty folder.
std::string folderOf(const std::string& file) {
    size_t slash = file.find_last_of('/');
    return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

} // namespace

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    RefPtr<ParticleSystem> system = makeAutoreleased<ParticleSystem>();
    VariantMap dictionary = FileUtils::getInstance()->getValueMapFromFile(plistFile);
    // A failed load still returns a usable, inactive system, not null.
    if (!system->initWithDictionary(dictionary, folderOf(plistFile))) {
        ORCHARD_LOGW("anim", "particle file '%s' gave no definition; the system stays empty",
                     plistFile.c_str());
    }
    return system;
}

RefPtr<ParticleSystem> ParticleSystem::createWithDictionary(const VariantMap& dictionary,
                                                            const std::string& folder) {
    RefPtr<ParticleSystem> system = makeAutoreleased<ParticleSystem>();
    system->initWithDictionary(dictionary, folder);
    return system;
}

RefPtr<ParticleSystem> ParticleSystem::createWithTotalParticles(int count) {
    RefPtr<ParticleSystem> system = makeAutoreleased<ParticleSystem>();
    system->setTotalParticles(count);
    return system;
}

ParticleSystem::ParticleSystem() : _random(nextSeed()) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

ParticleSystem::~ParticleSystem() = default;

// An empty dictionary leaves the settings alone and only switches emission off. Otherwise the
// reset comes after apply, so emission starts from time zero with the new settings.
bool ParticleSystem::initWithDictionary(const VariantMap& dictionary, const std::string& folder) {
    if (dictionary.empty()) {
        _active = false;
        return false;
    }
    ParticleDefinition::apply(dictionary, folder, *this);
    resetSystem();
    return true;
}

void ParticleSystem::setTotalParticles(int count) {
    _totalParticles = std::clamp(count, 0, kMaxParticles);
    // Reserving up front avoids reallocation as particles are added up to the total. Lowering the
    // total later removes no live particles.
    _particles.reserve(size_t(_totalParticles));
}

void ParticleSystem::resetSystem() {
    _active = true;
    _elapsed = 0.0f;
    _emitCounter = 0.0f;
    _particles.clear();
}

// Ends emission only; live particles play out their remaining time, whereas resetSystem drops them
// at once.
void ParticleSystem::stopSystem() {
    _active = false;
    _elapsed = _duration;
    _emitCounter = 0.0f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

float ParticleSystem::random11() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(_random);
}

// The reference point for trailing: the system's origin in world space for FREE, its position
// within its parent for RELATIVE, and a constant zero for GROUPED, whose particles therefore move
// with the system.
Vec2 ParticleSystem::currentOrigin() const {
    switch (_positionType) {
    case PositionType::FREE:
        return convertToWorldSpace(Vec2());
    case PositionType::RELATIVE:
        return getPosition();
    case PositionType::GROUPED:
        break;
    }
    return Vec2();
}

bool ParticleSystem::addParticle() {
    if (isFull()) {
        return false;
    }
    _particles.emplace_back();
    initParticle(_particles.back());
    return true;
}

void ParticleSystem::initParticle(Particle& p) {
    // Drawn first because every change per second below is divided by the lifetime.
    p.timeToLive = std::max(0.0f, _life + _lifeVar * random11());
    p.pos = Vec2(_sourcePosition.x + _posVar.x * random11(),
                 _sourcePosition.y + _posVar.y * random11());
    p.startPos = currentOrigin();
    auto channel = [this](float base, float var) { return clamp01(base + var * random11()); };
    Color4F start{
        channel(_startColor.r, _startColorVar.r), channel(_startColor.g, _startColorVar.g),
        channel(_startColor.b, _startColorVar.b), channel(_startColor.a, _startColorVar.a)};
    Color4F end{channel(_endColor.r, _endColorVar.r), channel(_endColor.g, _endColorVar.g),
                channel(_endColor.b, _endColorVar.b), channel(_endColor.a, _endColorVar.a)};
    // Avoids dividing by zero. A particle born with no time left is erased by the next ageing pass
    // in update, so its rates hardly matter.
    float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
    p.color = start;
    p.deltaColor = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                    (end.a - start.a) / life};
    p.size = std::max(0.0f, _startSize + _startSizeVar * random11());
    float endSize = std::max(0.0f, _endSize + _endSizeVar * random11());
    // The marker is compared with the plain setting, before variance, and means the size stays as
    // it started. Otherwise going from 10 to 30 over 2 seconds gives 10 per second.
    p.deltaSize = _endSize == START_SIZE_EQUAL_TO_END_SIZE ? 0.0f : (endSize - p.size) / life;
    p.rotation = _startSpin + _startSpinVar * random11();
    p.deltaRotation = (_endSpin + _endSpinVar * random11() - p.rotation) / life;
    if (_mode == Mode::GRAVITY) {
        initGravity(p);
    } else {
        initRadius(p);
    }
}

void ParticleSystem::initGravity(Particle& p) {
    float angle = (_angle + _angleVar * random11()) * kDegToRad;
    float speed = _speed + _speedVar * random11();
    p.dir = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
    p.radialAccel = _radialAccel + _radialAccelVar * random11();
    p.tangentialAccel = _tangentialAccel + _tangentialAccelVar * random11();
    if (_rotationIsDir) {
        // atan2 measures counter-clockwise while particle rotation is clockwise, hence the minus:
        // a velocity of (0, 10) gives -90 degrees. This is set at birth and not refreshed as the
        // velocity turns.
        p.rotation = -std::atan2(p.dir.y, p.dir.x) / kDegToRad;
    }
}

void ParticleSystem::initRadius(Particle& p) {
    float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
    float start = _startRadius + _startRadiusVar * random11();
    float end = _endRadius + _endRadiusVar * random11();
    p.radius = start;
    // As with size, the marker is tested on the setting itself and keeps the radius constant.
    p.deltaRadius = _endRadius == START_RADIUS_EQUAL_TO_END_RADIUS ? 0.0f : (end - start) / life;
    p.angle = (_angle + _angleVar * random11()) * kDegToRad;
    p.degreesPerSecond = (_rotatePerSecond + _rotatePerSecondVar * random11()) * kDegToRad;
}

void ParticleSystem::moveParticle(Particle& p, float delta) {
    if (_mode == Mode::GRAVITY) {
        float length = p.pos.length();
        // At the emission point there is no outward direction, so radial and tangential pull are
        // zero and only gravity acts.
        Vec2 radial = length > 0 ? p.pos * (1.0f / length) : Vec2();
        // The outward direction turned a quarter counter-clockwise: outward (1, 0) with an
        // acceleration of 5 gives (0, 5).
        Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
        Vec2 accel = radial * p.radialAccel + tangential + _gravity;
        // Velocity changes before position, so the new speed already counts in this step; swapping
        // the two lines would alter every path.
        p.dir += accel * delta;
        p.pos += p.dir * delta;
    } else {
        p.angle += p.degreesPerSecond * delta;
        p.radius += p.deltaRadius * delta;
        // The position is rebuilt from angle and radius, which discards the random source offset
        // given at birth. Angle 0 lies at (-radius, 0).
        p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
    }
    // Channels may drift slightly outside 0..1 here; draw clamps them.
    p.color.r += p.deltaColor.r * delta;
    p.color.g += p.deltaColor.g * delta;
    p.color.b += p.deltaColor.b * delta;
    p.color.a += p.deltaColor.a * delta;
    p.size = std::max(0.0f, p.size + p.deltaSize * delta);
    p.rotation += p.deltaRotation * delta;
}

void ParticleSystem::emit(float delta) {
    if (!_active) {
        return;
    }
    if (_emissionRate > 0.0f) {
        float interval = 1.0f / _emissionRate;
        // Time is not saved up while the system is full, so room appearing later does not release
        // a burst.
        if (!isFull()) {
            _emitCounter += delta;
        }
        // The remainder carries over between frames. At 50 per second the interval is 0.02, so a
        // step of 0.05 emits two particles and leaves about 0.01.
        while (!isFull() && _emitCounter > interval) {
            addParticle();
            _emitCounter -= interval;
        }
    }
    _elapsed += delta;
    // Checked after emitting, so the step that passes the end still emits. A duration of 0
    // therefore gives one step's worth of particles.
    if (_duration != DURATION_INFINITY && _duration < _elapsed) {
        stopSystem();
    }
}

void ParticleSystem::update(float delta) {
    // Particles emitted here go through the loop below in the same call and age by the whole step.
    emit(delta);
    for (Particle& p : _particles) {
        p.timeToLive -= delta;
        if (p.timeToLive > 0) {
            moveParticle(p, delta);
        }
    }
    std::erase_if(_particles, [](const Particle& p) { return p.timeToLive <= 0; });
    if (!_active && _particles.empty() && _autoRemoveOnFinish && getParent()) {
        // Leaving the parent may release the last other reference while this method is still
        // running.
        RefPtr<ParticleSystem> keep(this);
        removeFromParent();
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform,
                          const DisplayState& state) {
    if (_particles.empty()) {
        return;
    }
    Vec2 origin = currentOrigin();
    const Rect uv = _picture.uvOf(Rect(0, 0, 1, 1));
    const float u0 = uv.getMinX(), u1 = uv.getMaxX(), v0 = uv.getMinY(), v1 = uv.getMaxY();
    std::vector<Quad> quads;
    quads.reserve(_particles.size());
    for (const Particle& p : _particles) {
        // Subtracts the system's movement since birth. For a FREE, unrotated and unscaled system
        // that moved from x 100 to 130, a particle at 5 gets the local x -25, which is 105 in the
        // world, where it would be had the system stayed put.
        Vec2 centre = p.pos - (origin - p.startPos);
        float half = p.size / 2;
        // The rotation formula below turns counter-clockwise, so the clockwise angle is negated.
        float r = -p.rotation * kDegToRad;
        float c = std::cos(r), s = std::sin(r);
        auto corner = [&](float x, float y, float u, float v) {
            Vertex out;
            Vec2 local(centre.x + x * c - y * s, centre.y + x * s + y * c);
            Vec2 world = transform.apply(local);
            out.x = world.x;
            out.y = world.y;
            out.r = uint8_t(clamp01(p.color.r) * float(state.color.r));
            out.g = uint8_t(clamp01(p.color.g) * float(state.color.g));
            out.b = uint8_t(clamp01(p.color.b) * float(state.color.b));
            // The particle's own alpha scales the inherited opacity: 0.5 under an opacity of 200
            // gives 100. The clamp keeps the product within a byte.
            out.a = uint8_t(clamp01(p.color.a) * float(state.opacity));
            out.u = u;
            out.v = v;
            return out;
        };
        quads.push_back({corner(-half, -half, u0, v1), corner(half, -half, u1, v1),
                         corner(-half, half, u0, v0), corner(half, half, u1, v0)});
    }
    // All particles share one picture and blend mode, so a single call can draw them together.
    renderer.drawQuads(_picture.texture.get(), _blend, quads.data(), quads.size());
}

} // namespace engine

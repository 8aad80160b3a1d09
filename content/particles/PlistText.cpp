// Writes a look as the XML property list the engine's particle reader takes:
// every key, numbers in the C locale's shortest exact form.

#include <charconv>
#include <string>

#include "ParticleLook.h"

namespace particles {

namespace {

// GL blend factors as the lists store them. Textures carry premultiplied
// alpha, so additive light is (one, one).
constexpr int kGlOne = 1, kGlOneMinusSrcAlpha = 0x0303;

// Gathers entries in body_ in the order of the calls, and document() wraps them in the XML header
// and the outer dict. Keys and values go in as they are, with no escaping, so they must not
// contain characters that XML reserves, such as & or <.
class Writer {
  public:
    void real(const char* key, float value) {
        // The shortest exact form of a float is far below 32 characters, even for one like
        // -1.1754944e-38 with 14, so the buffer cannot run out.
        char buf[32];
        // to_chars writes no terminating zero, so the string is built from the range up to end.
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
        entry(key, "real", std::string(buf, end));
    }
    void integer(const char* key, int value) { entry(key, "integer", std::to_string(value)); }
    void text(const char* key, const std::string& value) { entry(key, "string", value); }
    // A boolean's value is the tag itself, an empty element, so it cannot go through entry().
    void boolean(const char* key, bool value) {
        body_ += "\t<key>" + std::string(key) + "</key>\n\t<" + (value ? "true" : "false") + "/>\n";
    }
    // Makes two entries from one key: "speed" with {50, 22} gives speed 50 and speedVariance 22.
    void spread(const char* key, Spread s) {
        real(key, s.value);
        real((std::string(key) + "Variance").c_str(), s.variance);
    }
    void colour(const std::string& prefix, Colour c) {
        real((prefix + "Red").c_str(), c.r);
        real((prefix + "Green").c_str(), c.g);
        real((prefix + "Blue").c_str(), c.b);
        real((prefix + "Alpha").c_str(), c.a);
    }
    std::string document() const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body_ +
               "</dict>\n</plist>\n";
    }

  private:
    void entry(const char* key, const char* type, const std::string& value) {
        body_ += "\t<key>" + std::string(key) + "</key>\n\t<" + type + ">" + value + "</" + type + ">\n";
    }
    std::string body_;
};

}  // namespace

std::string plistText(const ParticleLook& l) {
    Writer w;
    w.text("textureFileName", l.texture);
    // The enumerators' numbers go straight into the file, so renumbering Emitter or Position
    // changes what the lists mean.
    w.integer("emitterType", static_cast<int>(l.emitter));
    w.integer("positionType", static_cast<int>(l.position));
    w.integer("blendFuncSource", kGlOne);
    w.integer("blendFuncDestination", l.blend == Blend::Additive ? kGlOne : kGlOneMinusSrcAlpha);
    w.integer("maxParticles", l.maxParticles);
    w.real("duration", l.duration);
    w.real("emissionRate", l.emissionRate);
    w.spread("particleLifespan", l.life);
    w.spread("angle", l.angle);
    w.real("sourcePositionVariancex", l.sourceVarianceX);
    w.real("sourcePositionVariancey", l.sourceVarianceY);
    w.spread("startParticleSize", l.startSize);
    w.spread("finishParticleSize", l.finishSize);
    w.spread("rotationStart", l.rotationStart);
    w.spread("rotationEnd", l.rotationEnd);
    w.colour("startColor", l.startColour);
    w.colour("startColorVariance", l.startColourVariance);
    w.colour("finishColor", l.finishColour);
    w.colour("finishColorVariance", l.finishColourVariance);
    w.real("gravityx", l.gravityX);
    w.real("gravityy", l.gravityY);
    w.spread("speed", l.speed);
    // The variance keys of both accelerations shorten the word to Accel, so spread(), which
    // appends Variance to the full key, would write the wrong name.
    w.real("radialAcceleration", l.radialAcceleration.value);
    w.real("radialAccelVariance", l.radialAcceleration.variance);
    w.real("tangentialAcceleration", l.tangentialAcceleration.value);
    w.real("tangentialAccelVariance", l.tangentialAcceleration.variance);
    w.boolean("rotationIsDir", l.rotationIsDir);
    w.spread("maxRadius", l.maxRadius);
    w.spread("minRadius", l.minRadius);
    w.spread("rotatePerSecond", l.rotatePerSecond);
    return w.document();
}

}  // namespace particles

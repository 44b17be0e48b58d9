/*
 * Reads the command line into an AppOptions and holds the help text. ParseAppOptions walks the
 * arguments once, left to right; flags set a field, while options with a value take the following
 * argument through a small lambda that moves the index on. The first problem ends the walk with a
 * message in error, and the options read up to then stay in the result, so callers must look at
 * error before using them.
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <cstdio>

namespace eng {

namespace {

// Succeeds only when the whole text is one number that fits N. from_chars stops at the first
// character it cannot use, so "12x" leaves p short of end and fails; leading spaces, a plus sign
// and empty text fail too.
template <class N>
bool ParseNumber(const std::string& text, N& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// Splits at the first x: "1280x720" gives 1280 and 720. A missing side, as in "1280x", is empty
// text and fails, as does a zero or negative side.
bool ParseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w > 0 && h > 0;
}

}  // namespace

const char* AppUsage() {
    return "Usage: playhouse [options]\n"
           "  --headless            run without a window (off-screen rendering, no sound device)\n"
           "  --draw-every-frame    headless: draw every frame, not only those a screenshot reads\n"
           "  --frames N            stop after N frames\n"
           "  --seconds S           stop after S seconds of game time\n"
           "  --seed N              seed the random source\n"
           "  --size WxH            screen size in pixels (default 1920x1080)\n"
           "  --data-dir DIR        folder for saves and downloads (default: XDG data home)\n"
           "  --script FILE         run the steps of FILE (wait, frames, down, move, up, tap, drag,\n"
           "                        screenshot, dump), then stop\n"
           "  --dump PATH           write the scene dump as JSON when the run ends\n"
           "  --clock \"YYYY-MM-DD HH:MM\"  pretend the wall clock reads this\n"
           "  --language NAME       pretend the system language is NAME (English, ChineseSimplified, ...)\n"
           "  --safe-area X,Y,W,H   pretend the screen's safe area is this rectangle (pixels)\n"
           "  --scene NAME          development: go straight from start-up to the scene NAME\n"
           "  --loopback-http       development: allow plain http to a server on this machine\n"
           "  --help                show this text\n";
}

// Expects the arguments without the program name, since a leading "playhouse" would be reported as
// an unknown option.
ParsedOptions ParseAppOptions(const std::vector<std::string>& args) {
    ParsedOptions r;
    AppOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, even one that starts with dashes. Moving
        // i on here keeps the loop from reading the value as an option of its own.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--loopback-http") {
            o.loopbackHttp = true;
        } else if (a == "--draw-every-frame") {
            o.drawEveryFrame = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still sets error.
            o.help = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v)) return r;
            // The comma expression sets the message and then returns r. Zero is accepted and means
            // that no frame is run.
            if (!ParseNumber(v, n) || n < 0) return r.error = "--frames needs a whole number", r;
            o.frames = n;
        } else if (a == "--seconds") {
            if (!value(v)) return r;
            float s = 0;
            if (!ParseNumber(v, s) || s < 0) return r.error = "--seconds needs a number", r;
            o.seconds = s;
        } else if (a == "--seed") {
            if (!value(v)) return r;
            // N is unsigned here, so from_chars does not accept a minus sign and "-1" is refused.
            if (!ParseNumber(v, o.seed)) return r.error = "--seed needs a whole number", r;
            // Recorded separately because 0 is both a valid seed and the field's default.
            o.seedGiven = true;
        } else if (a == "--size") {
            if (!value(v)) return r;
            if (!ParseSize(v, o.width, o.height)) return r.error = "--size needs WxH, e.g. 1280x720", r;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--script") {
            if (!value(o.scriptFile)) return r;
        } else if (a == "--dump") {
            if (!value(o.dumpFile)) return r;
        } else if (a == "--clock") {
            if (!value(o.clock)) return r;
        } else if (a == "--language") {
            if (!value(o.language)) return r;
        } else if (a == "--safe-area") {
            if (!value(o.safeArea)) return r;
        } else if (a == "--scene") {
            if (!value(o.scene)) return r;
        } else {
            r.error = "unknown option " + a;
            return r;
        }
    }
    return r;
}

}  // namespace eng

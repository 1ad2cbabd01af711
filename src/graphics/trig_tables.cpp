// The trig tables by a short Taylor series, and the radius projections built on them.
#include "graphics/trig_tables.h"

#include "graphics/graph.h"

namespace {

// One step of the series: t times (a degrees in radians, with pi as 3.14) squared.
int32_t TimesAngleSquared(int32_t t, int32_t a) {
    t = t * a * 314 / 18000;
    return t * a * 314 / 18000;
}

// The table entry is the sum scaled by 8192, cut to 16 bits and shifted down to 1024.
int16_t ToEntry(int32_t sum) {
    return static_cast<int16_t>(static_cast<int16_t>(sum) >> 3);
}

}  // namespace

void BuildTrigTables(std::array<int16_t, 91>& cosTable, std::array<int16_t, 91>& sinTable) {
    for (int32_t a = 0; a <= 90; ++a) {
        int32_t t = 8192;
        int32_t s = 8192;
        for (int32_t divisor : {-2, -12, -30}) {
            t = TimesAngleSquared(t, a) / divisor;
            s += t;
        }
        cosTable[static_cast<size_t>(a)] = ToEntry(s);

        t = 8192 * a * 314 / 18000;
        s = t;
        for (int32_t divisor : {-6, -20}) {
            t = TimesAngleSquared(t, a) / divisor;
            s += t;
        }
        sinTable[static_cast<size_t>(a)] = ToEntry(s);
    }
}

// The sign goes on after the shift, so the four quadrants mirror each other exactly.
int16_t cosR(int16_t r, int16_t angle) {
    const int16_t a = ReducedAngle(angle);
    if (a <= 90) return ProjectRadius(r, graphState.cosTable[static_cast<size_t>(a)]);
    if (a <= 180) return static_cast<int16_t>(-cosR(r, static_cast<int16_t>(180 - a)));
    if (a <= 270) return static_cast<int16_t>(-cosR(r, static_cast<int16_t>(a - 180)));
    return cosR(r, static_cast<int16_t>(360 - a));
}

int16_t sinR(int16_t r, int16_t angle) {
    const int16_t a = ReducedAngle(angle);
    if (a <= 90) return ProjectRadius(r, graphState.sinTable[static_cast<size_t>(a)]);
    if (a <= 180) return sinR(r, static_cast<int16_t>(180 - a));
    if (a <= 270) return static_cast<int16_t>(-sinR(r, static_cast<int16_t>(a - 180)));
    return static_cast<int16_t>(-sinR(r, static_cast<int16_t>(360 - a)));
}

/*
 * Counts milliseconds from the first call, which starts the timer, so only differences between
 * readings matter.
 */
#include "controls/grillevue/EtatSourisGrilles.h"

#include <QElapsedTimer>

namespace orv {

int64_t HorlogeGrilleMonotone()
{
    static const QElapsedTimer depart = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return depart.elapsed();
}

} // namespace orv

// Start-up of the stored timetable tables' engine: explicit, in dependency order, once.

#include "storage/base/Module.h"

#include "core/objet/MetaInfo.h"
#include "data/monofichier/Module.h"
#include "storage/base/ErreurAbandonLectureArticle.h"

namespace orv {

void InitialiserModule_storage_base()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    InitialiserModule_data_monofichier();
    EnregistrerClasse<TErreurAbandonLectureArticle>();
}

} // namespace orv

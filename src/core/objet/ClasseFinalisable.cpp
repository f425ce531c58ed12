#include "core/objet/ClasseFinalisable.h"

#include <algorithm>

namespace orv {

void TListeClassesFinalisables::Ajouter(TFinaliseur AFinaliseur)
{
    std::lock_guard<std::mutex> verrou(FVerrou);
    if (std::find(FClasses.begin(), FClasses.end(), AFinaliseur) == FClasses.end())
        FClasses.push_back(AFinaliseur);
}

void TListeClassesFinalisables::Enlever(TFinaliseur AFinaliseur)
{
    std::lock_guard<std::mutex> verrou(FVerrou);
    auto it = std::find(FClasses.begin(), FClasses.end(), AFinaliseur);
    if (it != FClasses.end())
        FClasses.erase(it);
}

bool TListeClassesFinalisables::Contient(TFinaliseur AFinaliseur) const
{
    std::lock_guard<std::mutex> verrou(FVerrou);
    return std::find(FClasses.begin(), FClasses.end(), AFinaliseur) != FClasses.end();
}

int32_t TListeClassesFinalisables::Nombre() const
{
    std::lock_guard<std::mutex> verrou(FVerrou);
    return static_cast<int32_t>(FClasses.size());
}

int32_t TListeClassesFinalisables::Finaliser()
{
    int32_t limite = 0;
    {
        std::lock_guard<std::mutex> verrou(FVerrou);
        limite = static_cast<int32_t>(FClasses.size()) + 101;
    }
    int32_t pris = 0;
    while (pris < limite) {
        TFinaliseur f = nullptr;
        {
            std::lock_guard<std::mutex> verrou(FVerrou);
            if (FClasses.empty())
                break;
            f = FClasses.back();
            FClasses.pop_back();
        }
        ++pris;
        try {
            f();
        } catch (...) {
            // A failing finaliser must not keep the others from releasing their state.
        }
    }
    std::lock_guard<std::mutex> verrou(FVerrou);
    FClasses.clear();
    return pris;
}

namespace {
// Absent until the first registration; a plain pointer so that no static destructor can run
// before the finalisation loop does.
TListeClassesFinalisables* GClasses = nullptr;
std::mutex GVerrouClasses;

TListeClassesFinalisables* Classes(bool ACreer)
{
    std::lock_guard<std::mutex> verrou(GVerrouClasses);
    if (!GClasses && ACreer)
        GClasses = new TListeClassesFinalisables;
    return GClasses;
}
} // namespace

void TClasseFinalisable::AjouterFinaliseur(TFinaliseur AFinaliseur)
{
    Classes(true)->Ajouter(AFinaliseur);
}

void TClasseFinalisable::EnleverFinaliseur(TFinaliseur AFinaliseur)
{
    if (TListeClassesFinalisables* l = Classes(false))
        l->Enlever(AFinaliseur);
}

bool TClasseFinalisable::EstFinaliseurEnregistre(TFinaliseur AFinaliseur)
{
    TListeClassesFinalisables* l = Classes(false);
    return l && l->Contient(AFinaliseur);
}

void TClasseFinalisable::FinaliserClasses()
{
    TListeClassesFinalisables* l = Classes(false);
    if (!l)
        return;
    l->Finaliser();
    std::lock_guard<std::mutex> verrou(GVerrouClasses);
    // A finaliser may have registered a class after the loop's limit: that list is dropped too.
    if (GClasses == l) {
        delete GClasses;
        GClasses = nullptr;
    }
}

} // namespace orv

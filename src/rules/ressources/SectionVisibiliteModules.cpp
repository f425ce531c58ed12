/*
 * Keeps one table of module visibility per net base and ties it to the reading and writing of the
 * user's settings. The section's callbacks and TableVisibiliteModules all go through Table(),
 * which drops, makes or reuses the table according to the net base's present state. Callers should
 * ask for the table again at each use, since a pointer kept across a load or a close may dangle.
 */
#include "rules/ressources/SectionVisibiliteModules.h"

#include "platform/rtl/Possede.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/SectionsVisibilite.h"
#include "users/visibilite/SupVisibiliteModule.h"
#include "users/visibilite/Visibilites.h"

#include <memory>

namespace orv {

namespace {

class TSectionVisibiliteModules : public ISectionParametresUtilisateur
{
public:
    explicit TSectionVisibiliteModules(TSupNetBaseUtilisateur& ANet) : FNet(ANet) {}

    // The table of the net base's current settings, made again when these were.
    TVisibiliteModules* Table()
    {
        if (FNet.Visibilites() == nullptr || FNet.ParametresUtilisateur() == nullptr || FNet.BaseXiOV() == nullptr) {
            FTable.reset();
            return nullptr;
        }
        // While the count stands still the same table is answered, so flags changed in memory last
        // from call to call. A moved count replaces the table, and flags not yet written go with
        // the old one.
        if (!FTable || FGeneration != FNet.GenerationParametres()) {
            FGeneration = FNet.GenerationParametres();
            TSupNetBaseUtilisateur* net = &FNet;
            // The filtering choice is looked up through the net base at each call, so switching it
            // needs no new table; absent settings count as no filtering.
            FTable = FairePossede<TVisibiliteModules>(*FNet.BaseXiOV(), FNet.Visibilites()->Preferences, [net] {
                const TParametresUtilisateur* p = net->ParametresUtilisateur();
                return p != nullptr && p->FiltrageDonneesActif();
            });
        }
        return FTable.get();
    }

    void Reinitialiser() override
    {
        if (TVisibiliteModules* t = Table())
            t->Vider();
    }
    void Ecrire(IFormatter* AFormatter) override
    {
        if (TVisibiliteModules* t = Table())
            t->Ecrire(AFormatter);
        else
            EcrireSectionVisibiliteVide(AFormatter);
    }
    bool Lire(IFormatter* AFormatter, const TypeVersionParametres&) override
    {
        TVisibiliteModules* t = Table();
        // Without a table the block must still be passed over, or the next section would start
        // reading inside it.
        if (t == nullptr)
            return SauterSectionVisibilite(AFormatter);
        t->Vider();
        return t->Lire(AFormatter);
    }
    // Files of the raw layout hold no module block.
    bool LireAncien(TStream*, const TypeVersionParametres&) override { return false; }
    void ApresChargement(bool) override
    {
        if (TVisibiliteModules* t = Table())
            t->CalculerVisibilitesModules();
    }

private:
    TSupNetBaseUtilisateur& FNet;
    uint64_t FGeneration = 0;
    Possede<TVisibiliteModules> FTable;
};

} // namespace

void EnregistrerSectionVisibiliteModules(TSupNetBaseUtilisateur& ANet)
{
    ANet.SectionsParametres().Enregistrer(TypeSectionExterne::VisibiliteModules,
                                          std::make_shared<TSectionVisibiliteModules>(ANet));
}

TVisibiliteModules* TableVisibiliteModules(TSupNetBaseUtilisateur& ANet)
{
    auto* section =
        dynamic_cast<TSectionVisibiliteModules*>(ANet.SectionsParametres().Section(TypeSectionExterne::VisibiliteModules));
    // Null covers both an unregistered section and one of another class registered in its place.
    return section ? section->Table() : nullptr;
}

} // namespace orv

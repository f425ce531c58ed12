/*
 * Holds the visibility tables of students, subjects and cursus for one net base and offers them to
 * its settings file as three sections. The sections share one TTablesVisibiliteElements, so the
 * tables are made together and replaced together when the settings' generation moves. During a
 * load, Lire or LireAncien fills a table and notes whether its block was accepted;
 * ApresChargement, which must come after them, rebuilds the tables whose block was not.
 */
#include "rules/ressources/SectionsVisibiliteElements.h"

#include "core/serialisation/Formatter.h"
#include "platform/rtl/Possede.h"
#include "users/fichierparametres/SectionsExternesParametres.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/visibilite/SectionsVisibilite.h"
#include "users/visibilite/Visibilites.h"

#include <array>
#include <memory>

namespace orv {

namespace {

// The kinds serve as indexes into the arrays below, so their values must run from 0 to 2; a
// further kind needs this count raised as well as its section registered.
constexpr size_t NombreGenresVisibles = 3;

// The three tables of one net base, made again when its settings are.
class TTablesVisibiliteElements
{
public:
    explicit TTablesVisibiliteElements(TSupNetBaseUtilisateur& ANet) : FNet(ANet) {}

    TVisibiliteElements* Table(TypeElementVisible AGenre)
    {
        if (FNet.Visibilites() == nullptr || FNet.ParametresUtilisateur() == nullptr || FNet.BaseXiOV() == nullptr) {
            FTables = {};
            return nullptr;
        }
        // The first table stands for all three, since they are only dropped or made together.
        if (!FTables[0] || FGeneration != FNet.GenerationParametres()) {
            FGeneration = FNet.GenerationParametres();
            TSupNetBaseUtilisateur* net = &FNet;
            for (size_t i = 0; i < NombreGenresVisibles; ++i) {
                FTables[i] = FairePossede<TVisibiliteElements>(
                    *FNet.BaseXiOV(), TypeElementVisible(i), FNet.Visibilites()->Preferences, [net] {
                        const TParametresUtilisateur* p = net->ParametresUtilisateur();
                        return p != nullptr && p->FiltrageDonneesActif();
                    });
                // A new table has read nothing yet. Without this, a mark left by the previous load
                // would keep ApresChargement from rebuilding it.
                FLus[i] = false;
            }
        }
        return FTables[size_t(AGenre)].get();
    }
    void MarquerLu(TypeElementVisible AGenre, bool ALu) { FLus[size_t(AGenre)] = ALu; }
    bool Lu(TypeElementVisible AGenre) const { return FLus[size_t(AGenre)]; }

private:
    TSupNetBaseUtilisateur& FNet;
    uint64_t FGeneration = 0;
    std::array<Possede<TVisibiliteElements>, NombreGenresVisibles> FTables;
    // Whether each kind's block was accepted in the current load, indexed like FTables.
    std::array<bool, NombreGenresVisibles> FLus{};
};

class TSectionVisibiliteElements : public ISectionParametresUtilisateur
{
public:
    TSectionVisibiliteElements(std::shared_ptr<TTablesVisibiliteElements> ATables, TypeElementVisible AGenre)
        : FTables(std::move(ATables)), FGenre(AGenre)
    {
    }

    TVisibiliteElements* Table() { return FTables->Table(FGenre); }

    void Reinitialiser() override
    {
        if (TVisibiliteElements* t = Table())
            t->Vider();
        FTables->MarquerLu(FGenre, false);
    }
    void Ecrire(IFormatter* AFormatter) override
    {
        if (TVisibiliteElements* t = Table())
            t->Ecrire(AFormatter);
        else
            EcrireSectionVisibiliteVide(AFormatter);
    }
    bool Lire(IFormatter* AFormatter, const TypeVersionParametres&) override
    {
        TVisibiliteElements* t = Table();
        if (t == nullptr)
            return SauterSectionVisibilite(AFormatter);
        // Emptied first, so that records from an earlier read do not mix with those of this block.
        t->Vider();
        const bool lu = t->Lire(AFormatter);
        // Marked only after Table() has run, because making the tables clears the three marks.
        // When the student block is read first, its Table() call clears them; the subject block
        // then finds the same generation and leaves the student mark alone.
        FTables->MarquerLu(FGenre, lu);
        return lu;
    }
    bool LireAncien(TStream* AStream, const TypeVersionParametres&) override
    {
        TVisibiliteElements* t = Table();
        // No bytes are skipped here, unlike in Lire: the stream stays where it was and the block
        // counts as not read.
        if (t == nullptr)
            return false;
        t->Vider();
        const bool lu = t->LireAncien(AStream);
        FTables->MarquerLu(FGenre, lu);
        return lu;
    }
    void ApresChargement(bool) override
    {
        TVisibiliteElements* t = Table();
        // Decided kind by kind: if the student and subject blocks were read but the cursus block
        // was missing, only the cursus table is rebuilt and the other two keep the flags from the
        // file.
        if (t != nullptr && !FTables->Lu(FGenre))
            t->Reconstruire();
    }

private:
    std::shared_ptr<TTablesVisibiliteElements> FTables;
    TypeElementVisible FGenre;
};

TypeSectionExterne SectionDuGenre(TypeElementVisible AGenre)
{
    switch (AGenre) {
    case TypeElementVisible::Eleve:
        return TypeSectionExterne::VisibiliteEleves;
    case TypeElementVisible::Matiere:
        return TypeSectionExterne::VisibiliteMatieres;
    case TypeElementVisible::Cursus:
        break;
    }
    // Cursus leaves the switch to end here, so the function returns a section on every path.
    return TypeSectionExterne::VisibiliteCursus;
}

} // namespace

void EnregistrerSectionsVisibiliteElements(TSupNetBaseUtilisateur& ANet)
{
    // One shared holder for the three sections, which keep it alive between them. It refers to the
    // net base without owning it, so the sections must not be used after that base is gone.
    auto tables = std::make_shared<TTablesVisibiliteElements>(ANet);
    for (TypeElementVisible g : {TypeElementVisible::Eleve, TypeElementVisible::Matiere, TypeElementVisible::Cursus})
        ANet.SectionsParametres().Enregistrer(SectionDuGenre(g), std::make_shared<TSectionVisibiliteElements>(tables, g));
}

TVisibiliteElements* TableVisibiliteElements(TSupNetBaseUtilisateur& ANet, TypeElementVisible AGenre)
{
    auto* section = dynamic_cast<TSectionVisibiliteElements*>(ANet.SectionsParametres().Section(SectionDuGenre(AGenre)));
    return section ? section->Table() : nullptr;
}

} // namespace orv

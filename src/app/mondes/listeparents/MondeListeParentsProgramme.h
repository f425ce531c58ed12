#pragma once
// TMondeListeParentsProgramme: the parents list's world over the open base: the host's part
// (THoteEcranProgramme), the row table's context (the user's settings and the students'
// visibility), the user's two sort columns, the column catalogue of the user's settings file, the parents service's
// deletion behind the question and the waiting box. Its family (CreerEcransListeParents) makes it when a base
// has opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/hote/HoteEcranProgramme.h"
#include "app/mondes/listegroupes/ContextePersonnesProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/parents/MondeListeParents.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TMondeListeParentsProgramme : public THoteEcranProgramme<IMondeListeParents>
{
public:
    // Both outlive this object.
    TMondeListeParentsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TMondeListeParentsProgramme() override;

    const TContexteListesPersonnes& ContexteTable() override { return FContexte.Contexte(); }
    TypeColonneParents ColonneTri(int32_t ANiveau) override;
    void DefinirColonneTri(int32_t ANiveau, TypeColonneParents AColonne) override;
    TCatalogueColonnes* Catalogue() override;
    // The main window's screen-size class, which its layouts read widths from.
    int32_t ClasseResolution() override;
    void SupprimerParents(const std::vector<uint32_t>& AParents) override;
    Possede<IFichePatience> CreerFichePatience(const QString& ATitre) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;

private:
    TParametresUtilisateur& FParametres;
    TContextePersonnesProgramme FContexte;
};

} // namespace orv

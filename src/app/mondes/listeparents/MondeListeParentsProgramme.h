#pragma once
// TMondeListeParentsProgramme: the parents list's world over the open base: the row table's
// context (the user's settings and the students' visibility), the access mode, the user's two
// sort columns, the column catalogue of the user's settings file, the parents service's
// deletion behind the question and the waiting box. Its family (CreerEcransListeParents) makes it when a base
// has opened and frees it before the base closes.
//
// Threads: the user-interface thread only.

#include "app/mondes/listegroupes/ContextePersonnesProgramme.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/parents/MondeListeParents.h"

#include <memory>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;

class TMondeListeParentsProgramme : public IMondeListeParents
{
public:
    // Both outlive this object.
    TMondeListeParentsProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TMondeListeParentsProgramme() override;

    const TContexteListesPersonnes& ContexteTable() override { return FContexte.Contexte(); }
    bool Consultation() override;
    TypeColonneParents ColonneTri1() override;
    TypeColonneParents ColonneTri2() override;
    void DefinirColonneTri1(TypeColonneParents AColonne) override;
    void DefinirColonneTri2(TypeColonneParents AColonne) override;
    TCatalogueColonnes* Catalogue() override;
    // The main window's screen-size class, which its layouts read widths from.
    int32_t ClasseResolution() override;
    void SupprimerParents(const std::vector<uint32_t>& AParents) override;
    Possede<IFichePatience> CreerFichePatience(const QString& ATitre) override;
    void PersonnaliserColonnes(TSXSkinListe& AListe) override;

private:
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TContextePersonnesProgramme FContexte;
};

} // namespace orv

#pragma once
// For the tests of the resource list screens: what the worlds of the kinds listed by relation rows
// under their families share, over a small base built in code. One family of the kind with two
// sub-families (unless the test asks for none), its headings unfolded; the common columns' world
// reading the base (TCommun), the wrappers' spy, a column catalogue in memory; the sort column,
// the user's rights and the display's identifier the test sets; notes of the pop-ups, the column
// dialogs, the creations asked, the deletions and the rows dropped on a grid.
//
//   class TMondeListeSalleEssai : public TMondeListeRessourceEssai<IMondeListeSalle, TypeColonneSalle,
//                                     TypeDroitListeSalle, TypeGenreFamilles::GF_Salles, TypeGenreRessource::Salle>
//
// The kind's world adds its resources and what only it answers.

#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"
#include "users/parametres/ColonnesListesRessources.h"

#include <QPoint>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace orv::test {

template <class TMonde, class TCol, class TDroit, TypeGenreFamilles AGenreFamilles, TypeGenreRessource AGenreRessource,
          class TCommun = TMondeColonnesLectureEssai<TBaseXiOV>>
class TMondeListeRessourceEssai : public THoteEcranEssai<TMonde>
{
public:
    // The family ANomFamille and its sub-families (none without AAvecFamilles), the catalogue made.
    TMondeListeRessourceEssai(bool AAvecFamilles, const QString& ANomFamille, const QString& ASousFamille1,
                              const QString& ASousFamille2)
        : NomFamille(ANomFamille)
    {
        if (AAvecFamilles) {
            Famille = CreerFamilleEssai(*B.Base, AGenreFamilles, ANomFamille);
            SousFamille1 = SousFamille(ASousFamille1);
            SousFamille2 = SousFamille(ASousFamille2);
        }
        for (uint32_t s : {uint32_t(0), SousFamille1, SousFamille2})
            Deployees.DefinirDeployee(s, true);
        Catalogue_.CreerCatalogueColonnes();
        Catalogue_.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Catalogue_.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false);
    }

    uint32_t SousFamille(const QString& ANom) { return CreerSousFamilleEssai(*B.Base, Famille, ANom); }
    // The resource under that sub-family of the kind's family.
    void Classer(uint32_t ARessource, uint32_t ASousFamille)
    {
        (void)ClasserEssai(*B.Base, AGenreFamilles, ARessource, ASousFamille, Famille);
    }
    uint32_t Relation(uint32_t AConteneur, uint32_t ARessource) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AConteneur, ARessource);
    }
    uint32_t Relation(uint32_t ARessource) const { return Relation(ARessource, ARessource); }
    TypeRessource Lire(uint32_t ARessource) const { return B.Base->XiRessource()->Get(ARessource); }
    uint32_t IdentFamille() const { return Famille ? B.Base->XiFamille()->Get(Famille).Ident : 0; }
    // The family the list may group by, as the kind's world lists them.
    std::vector<std::pair<uint32_t, QString>> Familles() const
    {
        if (Famille == 0)
            return {};
        return {{IdentFamille(), NomFamille}};
    }

    TBaseXiOV& Base() override { return *B.Base; }
    IMondeColonnesRessource& Colonnes() override { return Commun; }
    IEnveloppesColonnesRessource& Enveloppes() override { return Espion; }
    TDialoguesColonnesRessource Dialogues() override { return DialoguesEssai; }
    TCatalogueColonnes* Catalogue() override { return AvecCatalogue ? &Catalogue_ : nullptr; }
    int32_t ClasseResolution() override { return 0; }
    void DefinirListe(TSXSkinListe*) override {}
    TContexteListesRessources ContexteTable() override
    {
        TContexteListesRessources c;
        c.Base = &Base();
        c.Rubriques = &Deployees;
        return c;
    }
    TCol ColonneTri() override { return Tri; }
    void DefinirColonneTri(TCol AColonne) override { Tri = AColonne; }
    bool Droit(TDroit ADroit) override { return Droits[ADroit]; }
    QString IdentifiantAffichage(int32_t ANiveau) override { return ANiveau == 2 ? Affichage : QString(); }
    QString NomFamilleCourante() override { return Famille ? NomFamille : QString(); }
    bool CurseurSurGrilleDeLaSelection() override { return SurGrille; }
    bool DeposerSurGrille(uint32_t ARessource) override
    {
        Deposees.push_back(ARessource);
        return true;
    }
    void ChoisirFamille(const QPoint&) override { ++PopUps; }
    void ChoisirOccupation(const QPoint&) override { ++PopUps; }
    void PersonnaliserColonnes(TSXSkinListe&) override { ++Personnalisations; }

    TBaseEssaiVide B;
    TCommun Commun{B.Base, AGenreRessource};
    TEnveloppesEspion Espion;
    TRubriquesDeployeesEnMemoire Deployees;
    TDialoguesColonnesRessource DialoguesEssai;
    TCatalogueColonnes Catalogue_;
    bool AvecCatalogue = true;
    QString NomFamille;
    uint32_t Famille = 0, SousFamille1 = 0, SousFamille2 = 0;

    TCol Tri = TColonnesListe<TCol>::Nom;
    // The host's settings of the list, under the names the tests use.
    bool& ParCumul = this->Cumuls[AGenreFamilles];
    uint32_t& IdentCumul = this->FamillesCumul[AGenreFamilles];
    uint32_t& RangFamille = this->RangsFamille[AGenreFamilles] = 1;
    std::map<TDroit, bool> Droits;
    QString Affichage = QStringLiteral("LISTE");
    bool RefuserCreation = false;
    QString RaisonRefus = QStringLiteral("Refus du service d'essai");
    // Every resource's weeks of the presence strip.
    TypeDomaine Presence, Indisponibilite;

    int PopUps = 0;
    int Personnalisations = 0;
    QStringList Creations;
    std::vector<uint32_t> Suppressions;
    // The pointer over a grid, and the resources dropped on it.
    bool SurGrille = false;
    std::vector<uint32_t> Deposees;
};

} // namespace orv::test

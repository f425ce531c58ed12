#pragma once
// For the tests of the course list prints: the world of the print dialogs over the small test
// base of the course list (every course extracted, the user's settings), an A4 printer at 600
// dots an inch and PDF rights, with the counts and selection a test sets, and the course list
// on screen whose columns say the printed cells' texts (the real list over the same base, made
// when first asked, or a stand-in list a test hands in); and the printed columns of a print kind
// set in the catalogue.
//
//   test::TMondeImpressionCoursEssai monde;
//   test::ColonnesCoursImprimees(monde.Catalogue, TypeEnumereListe::ListeImpressionCours, {{C::ColCoursProf, 300}});
//   monde.B.MathsA;   // the base's courses
//
// Threads: one thread, the test's.

#include "business/relations/AccesUtilisateur.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/cours/liste/EcrListeCours.h"
#include "screens/cours/testing/MondeListeCoursEssai.h"
#include "screens/impression/listecours/MondeImpressionCours.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"
#include "users/parametres/InfosListes.h"

#include <utility>
#include <vector>

namespace orv::test {

class TMondeImpressionCoursEssai : public IMondeImpressionCours
{
public:
    TMondeImpressionCoursEssai()
    {
        // The texts read as their keys, but for the one the hints format.
        (void)Traductions.Charger(
            {{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("(sans rubrique)")},
             {QStringLiteral("SupConstUtilisateurOuProfilPasUtilisateurReseau"), QStringLiteral("%s a disparu")},
             {QStringLiteral("SupConstVariable"), QStringLiteral("SupConstVariable")},
             {QStringLiteral("SupConstFixe"), QStringLiteral("SupConstFixe")}});
        Contexte = FairePossede<TContexteAffichageListeCours>(*B.Base, Parametres, &Deployees);
        Contexte->CopieUtilisateurExiste = [](uint32_t) { return true; };
        Contexte->CopieGroupeExiste = [](uint32_t) { return true; };
        Contexte->CoursProtege = [](uint32_t) { return false; };
        // The course list on screen files its selection in the lists' infos.
        ReinitialiserInfosListes();
        Catalogue.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        ImprimanteEssai.AvecImprimante(600, QSize(4961, 7016), TRect{100, 100, 4861, 6916});
        DroitsEssai.ActivationImpressions = true;
        DroitsEssai.ActivationGenerationPDF = true;
    }

    ~TMondeImpressionCoursEssai() override
    {
        ListeCours.reset();
        ReinitialiserInfosListes();
    }

    const TContexteAffichageListeCours& ContexteCours() override { return *Contexte; }
    // The stand-in list when a test hands one in, else the course list over the same base.
    const TSXSkinListe* ListeEcran() override
    {
        if (ListeFeinte)
            return ListeFeinte;
        if (!ListeCours) {
            ListeCours.reset(TImplFrameAffichage::Construire<TFicheListeCours2>(nullptr, Ecran));
            QRect r(0, 0, 900, 500);
            ListeCours->RetaillerAffichage(nullptr, r);
            ListeCours->InitialiserListe();
        }
        return ListeCours->Liste();
    }
    TReglagesListeCoursImp Reglages() override { return {}; }
    std::vector<uint32_t> CoursSelectionnes() override { return Selection; }
    TypeDroitsColonnesCoursListe DroitsColonnes() override { return DroitsColonnesEssai; }
    TDecompteCoursImp DecompteCours() override { return {uint32_t(Selection.size()), 12, 12, Total}; }
    TCatalogueColonnes& Colonnes() override { return Catalogue; }
    TTrisImpression& Tris() override { return TrisImp; }
    TIdentiteRapportOV IdentiteRapport() const override { return {QStringLiteral("Lycée d'essai"), QStringLiteral("base.orv")}; }
    TypeDroitsFonctionnels Droits() const override { return DroitsEssai; }
    IImprimanteCourante& Imprimante() override { return ImprimanteEssai; }
    IDialoguesCible& Dialogues() override { return DialoguesEssai; }
    TOptionsImpressionCommunOV& OptionsCommunes() override { return Communes; }
    TContexteFicheFormatImpression ContexteFormatImpression() override { return {}; }

    // The course list screen's world: the base (one for the process), the user's settings.
    test::TMondeListeCoursEssai Ecran;
    test::TBaseEssaiRelations& B = Ecran.M.Base;
    TTraductionsEssai Traductions;
    TParametresUtilisateurEssai Parametres;
    TEnsembleNumeros Deployees;
    Possede<TContexteAffichageListeCours> Contexte;
    Possede<TFicheListeCours2> ListeCours;
    const TSXSkinListe* ListeFeinte = nullptr;
    std::vector<uint32_t> Selection;
    uint32_t Total = 12;
    TCatalogueColonnes Catalogue;
    TTrisImpression TrisImp;
    test::TImprimanteEssai ImprimanteEssai;
    test::TDialoguesCibleEssai DialoguesEssai;
    TOptionsImpressionCommunOV Communes;
    TypeDroitsFonctionnels DroitsEssai;
    // None by default: the site, teacher, apprenticeship and booking columns are not offered.
    TypeDroitsColonnesCoursListe DroitsColonnesEssai;
};

// Only these columns printed, in this order, each that many tenths of a millimetre wide.
inline void ColonnesCoursImprimees(TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe,
                                   const std::vector<std::pair<TypeColonneCours, uint32_t>>& AColonnes)
{
    ColonnesImprimees(ACatalogue, AListe, AColonnes,
                      [](TypeColonneCours AColonne) { return QString::fromLatin1(TColonnesCours::Noms[size_t(AColonne)]); });
}


} // namespace orv::test

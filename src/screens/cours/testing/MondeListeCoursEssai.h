/*
 * Plays the program around the course list screen: questions are answered from members a test can
 * set, and many of the screen's orders end up as short texts in the journal, in the order they
 * come. The course data is a real base, the one held in M, so a change made through Modifier lands
 * in the very base that Base() hands over. Dialogs open nothing: they note themselves, some run
 * the test's script, then they give the prepared answer. The constructor extracts the courses and
 * loads the texts, so both are ready before a screen is built on the world.
 */
#pragma once
// For the tests of the course list: a world over the small test base with fake course
// services, recording course operations, and the alerts, waiting forms, refreshes and dialogs
// noted in one journal; the user's settings kept in plain members.
//
//   test::TMondeListeCoursEssai m;
//   auto* ecran = TImplFrameAffichage::Construire<TFicheListeCours2>(nullptr, m);
//   ecran->InitialiserListe();
//   m.Journal;   // {"Alerte:SupConstArticleNExistePlus", ...}
//
// Threads: one thread, the test's.

#include "domain/matieres/Famille.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cours/liste/BoiteInfosExportLumerel.h"
#include "screens/cours/liste/MondeListeCours.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <QStringList>

#include <set>

namespace orv::test {

// Gives out a pointer and a closure into itself and holds references into its own host part, so it
// must outlive whatever uses it and should not be copied: a copy's references would still lead to
// the source's settings.
class TMondeListeCoursEssai : public THoteEcranEssai<IMondeListeCours>
{
public:
    TMondeListeCoursEssai()
    {
        // M is already built when this body runs, since members are initialised first;
        // TousLesCours can therefore read the course numbers from it.
        for (uint32_t c : TousLesCours())
            Modifier(c, [](TypeCours& C) { C.EstExtrait = true; });
        // The operations' keys and the list's, read as themselves.
        Cles = ChargerClesCommeTextes(
            M.Traductions,
            {"SupAffCoursAucunCoursEtreModifie", "SupAffCoursCoursModifies", "SupAffCoursCoursSupprimes",
             "SupConstAucun_cours_na_pu_être_supprimé_!10", "SupAffCoursSuppressionCoursVerrouilleImpossible",
             "SupConstVoulez-vous_supprimer3", "SupAffCoursLesCoursSelectionnes", "SupAffCoursLesSeancesSelectionnes",
             "SupAffCoursLeCoursSelectionne", "SupConstArticleNExistePlus", "EcrCoursAccesProtege",
             "SupConstPeut_léditer_!4", "EcrCoursPasEditerCoursFils", "EcrCoursSelectionEnCours", "SupTriEnCours",
             "EcrCoursConfirmerChangerRegroupement", "EcrCoursConfirmerEnleverRegroupement",
             "SupConstSans_rubrique2", "EcrListeCoursAucunCoursPourCetteplace", "EcrCoursNonPlacesDe"});
    }

    // A family of course rubrics with one sub-family holding the course; the family's ident.
    uint32_t FamilleAvecCours(uint32_t ACours, const QString& ANom = QStringLiteral("Options"))
    {
        TBaseXiOV& b = Base();
        // The family's number links the sub-family to it, and the sub-family must exist before the
        // course can be filed in it; the nested call sees to that order.
        const uint32_t famille = CreerFamilleEssai(b, TypeGenreFamilles::GF_Cours, ANom);
        (void)ClasserEssai(b, TypeGenreFamilles::GF_Cours, ACours, CreerSousFamilleEssai(b, famille, QStringLiteral("Option A")));
        // The ident is returned, not the number used just above; IdentFamille is left alone, so a
        // test that wants the list on this family assigns the result itself.
        return b.XiFamille()->Get(famille).Ident;
    }

    // A fixed list of twelve: a course added to the base by a test is not in it, and the
    // constructor does not extract it.
    std::vector<uint32_t> TousLesCours() const
    {
        const TBaseEssaiRelations& b = M.Base;
        return {b.MathsA,  b.FrancaisB, b.TPLabo,   b.LatinCours, b.AllemandCours, b.LanguesCours,
                b.EPSPere, b.EPSFils1,  b.EPSFils2, b.Mobile,     b.Impose,        b.NonPlace};
    }
    // The change works on a copy of the record and counts once ModifierArticle has written it
    // back; the write's answer is dropped, so a refusal goes unnoticed here.
    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = M.Base.Base->XiCours()->Get(ACours);
        AChangement(c);
        (void)M.Base.Base->XiCours()->ModifierArticle(ACours, c);
    }

    TBaseXiOV& Base() override { return *M.Base.Base; }
    const IParametresUtilisateurClient& ParametresClient() override { return Parametres; }
    // The set itself is shared, not a copy: what the list unfolds shows in Deployees, and a test
    // can fill it beforehand.
    TEMPLATE_ENSEMBLE<uint32_t>* RubriquesDeployees() override { return &Deployees; }
    std::function<bool(uint32_t)> CoursProtege() override
    {
        // Proteges is looked up at each call, so a course protected after the screen took this
        // function is seen as protected too.
        return [this](uint32_t ACours) { return Proteges.contains(ACours); };
    }
    // Number 1 means Tri1 and whatever else means Tri2, here as in DefinirColonneTri, so a column
    // set under a number is read back under the same one.
    TypeColonneCours ColonneTri(int32_t ANumero) override { return ANumero == 1 ? Tri1 : Tri2; }
    void DefinirColonneTri(int32_t ANumero, TypeColonneCours AColonne) override
    {
        (ANumero == 1 ? Tri1 : Tri2) = AColonne;
    }
    TContexteOperationsCours Operations() override { return M.Ops.Contexte; }
    bool DroitModificationCours() override { return Modification; }
    bool DroitSuppressionCours() override { return Suppression; }
    bool DroitEnseignantsConsult() override { return true; }
    QString GroupeDeTravail() override { return Groupe; }
    QString OngletCourant() override { return Onglet; }
    void SynchroniserCalendrierFicheCours() override { Journal << QStringLiteral("Calendrier"); }
    void Alerte(const QString& AMessage) override { Journal << QStringLiteral("Alerte:") + AMessage; }
    // The note comes first, then the script, then the action: what the action journals follows its
    // "Patience:" entry, and the script sees the state before the action has changed it.
    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) override
    {
        Journal << QStringLiteral("Patience:") + ATexte;
        if (PendantPatience)
            PendantPatience();
        AAction();
    }
    // The action runs to its end even when Interrompre is true; that member decides the answer
    // alone. PendantPatience is not run here.
    bool ExecuterAvecPatienceInterruptible(const QString& ATexte, const std::function<void()>& AAction) override
    {
        Journal << QStringLiteral("Patience:") + ATexte;
        AAction();
        return Interrompre;
    }
    void RafraichirAffichageCourant(bool AAvecListePrimaire) override
    {
        Journal << (AAvecListePrimaire ? QStringLiteral("Rafraichir+liste") : QStringLiteral("Rafraichir"));
    }
    void ConstructionInterrompue() override { Journal << QStringLiteral("Interrompue"); }
    // Kept apart in GenresColonnes, so applying columns leaves no entry in the journal.
    void AppliquerColonnes(TSXSkinListe&, TypeEnumereListe AGenre, bool) override { GenresColonnes << int(AGenre); }
    TypeEnsembleColonnesCours ColonnesVisibles(TypeEnumereListe) override
    {
        // The same full set for whichever list kind is asked: column indexes 0 to Nombre - 1.
        TypeEnsembleColonnesCours r;
        for (int32_t c = 0; c < TColonnesCours::Nombre; ++c)
            r.Inclure(TypeColonneCours(c));
        return r;
    }
    void PersonnaliserColonnes(TSXSkinListe&, TypeEnumereListe AGenre) override
    {
        Journal << QStringLiteral("Personnaliser:%1").arg(int(AGenre));
    }
    bool SaisirNomGroupement(const std::vector<uint32_t>&, QString& ANom) override
    {
        Journal << QStringLiteral("SaisirGroupement");
        // Run before the answer is read, so the script may still set NomGroupement or
        // SaisieAcceptee for this very call.
        if (PendantSaisie)
            PendantSaisie();
        // Written even when SaisieAcceptee is false, so a caller that ignores the refusal shows up
        // by taking the name.
        ANom = NomGroupement;
        return SaisieAcceptee;
    }
    bool SaisirEffectifDansCellule(TOzMCustomAbstractList*, int32_t, int32_t, int32_t& AValeur) override
    {
        // Journals the value the caller proposed before replacing it: with 24 coming in and
        // Effectif at 30, the entry is "SaisirEffectif:24" and the caller gets 30. PendantSaisie
        // is not run.
        Journal << QStringLiteral("SaisirEffectif:%1").arg(AValeur);
        AValeur = Effectif;
        return SaisieAcceptee;
    }
    void ModifierStatusExportLumerel(const std::vector<uint32_t>& ACours) override
    {
        // The number of courses is noted, not which ones, and the base stays unchanged: three
        // courses give "Statut:3".
        Journal << QStringLiteral("Statut:%1").arg(ACours.size());
    }
    void ModifierCursus(const std::vector<uint32_t>& ACours) override
    {
        Journal << QStringLiteral("Cursus:%1").arg(ACours.size());
    }
    bool SaisirNombreSeancesDansCellule(TOzMCustomAbstractList*, int32_t, int32_t, int32_t& AValeur) override
    {
        Journal << QStringLiteral("SaisirSeances:%1").arg(AValeur);
        AValeur = NombreSeances;
        return SaisieAcceptee;
    }
    // Notes the column's number and answers Choix.
    bool ChoisirValeurColonne(TypeColonneCours AColonne, const QRect&, uint32_t& AValeur) override
    {
        // The journal gets the column's entry in Noms, so the enum's order and that table must
        // agree.
        Journal << QStringLiteral("Choisir:%1").arg(TColonnesCours::Noms[size_t(AColonne)]);
        if (PendantSaisie)
            PendantSaisie();
        AValeur = Choix;
        return SaisieAcceptee;
    }
    bool ChoisirFamillesCours() override
    {
        Journal << QStringLiteral("ChoisirFamilles");
        return SaisieAcceptee;
    }
    void EditerProtectionCours(uint32_t ACours) override { Journal << QStringLiteral("Protection:%1").arg(ACours); }
    void AfficherDetailPlaceCours(uint32_t ACours) override { Journal << QStringLiteral("DetailPlace:%1").arg(ACours); }
    void ChoisirFamilleDansPopUp(const QPoint&) override { Journal << QStringLiteral("MenuFamille"); }
    TypeCompteursCours CompteursCours() override { return Compteurs; }
    TCatalogueColonnes* Catalogue() override { return CatalogueEssai; }
    TypeInfosComplementairesLumerel InfosExportLumerel(uint32_t) override { return InfosExport; }
    bool AfficherBoiteInfosExport(uint32_t ACours, const TBoiteInfosExportLumerel& ABoite, const QPoint&) override
    {
        Journal << QStringLiteral("BoiteExport:%1:%2").arg(ACours).arg(ABoite.Titre);
        if (PendantSaisie)
            PendantSaisie();
        // The box's answer has its own member, apart from SaisieAcceptee, so a test can refuse one
        // and accept the other.
        return BoiteMontree;
    }
    void MasquerBoiteInfosExport() override { Journal << QStringLiteral("MasquerBoiteExport"); }

    TMondeOperationsCoursEssai M;
    TParametresUtilisateurEssai Parametres;
    TEMPLATE_ENSEMBLE<uint32_t> Deployees;
    std::set<uint32_t> Proteges;
    TypeColonneCours Tri1 = TypeColonneCours::ColCoursJourHeure, Tri2 = TypeColonneCours::ColCoursProf;
    bool Modification = true, Suppression = true, Interrompre = false, SaisieAcceptee = true;
    // The host's settings of the list, under the names the tests use.
    bool& Cumul = this->Cumuls[TypeGenreFamilles::GF_Cours];
    uint32_t& IdentFamille = this->FamillesCumul[TypeGenreFamilles::GF_Cours];
    // Sets the host's rank to 1 and binds to that same entry, so writing RangFamille later changes
    // what the host holds.
    uint32_t& RangFamille = this->RangsFamille[TypeGenreFamilles::GF_Cours] = 1;
    QString Groupe = QStringLiteral("PLANNINGS");
    QString Onglet = QStringLiteral("COURS");
    QString NomGroupement;
    int32_t Effectif = 0;
    int32_t NombreSeances = 0;
    uint32_t Choix = 0;
    TypeCompteursCours Compteurs;
    // The user's column catalogue (none: nothing kept).
    TCatalogueColonnes* CatalogueEssai = nullptr;
    TypeInfosComplementairesLumerel InfosExport;
    bool BoiteMontree = true;
    // Called by SaisirNomGroupement, ChoisirValeurColonne and AfficherBoiteInfosExport; the other
    // dialogs answer at once. Empty means no script.
    std::function<void()> PendantSaisie;
    // Runs while a waiting form shows, as the window events it lets through.
    std::function<void()> PendantPatience;
    // The answer of ChargerClesCommeTextes, false until the constructor's body has run.
    bool Cles = false;
    QList<int> GenresColonnes;
};

} // namespace orv::test

/*
 * Stands in for the collaborators of the course operations, so that a test can drive them without
 * screens. Answers are public fields that the test sets beforehand; what the operations asked is
 * read afterwards from lists such as Textes, Appels, Tris and Journal. TOperationsCoursEssai owns
 * the fakes and ties them to one context over an open base. TMondeOperationsCoursEssai adds the
 * base itself, the services and the loaded texts, for tests that need the whole set.
 */
#pragma once
// For the tests of the course operations: the collaborators of TContexteOperationsCours as fakes
// that note what they were asked (one line per call) and answer as the test says, gathered with
// the sheet of the open base.
//
//   test::TBaseEssaiRelations f;
//   test::TOperationsCoursEssai o(*f.Base);
//   o.Dialogues.Reponse = 2;                        // every question answered Cancel
//   DupliquerCours(o.Contexte, {f.MathsA});
//   o.Dialogues.Textes;                             // {"Q:…", "I:…"}
//
// Threads: one thread, the test's.

#include "business/parcours/BaseCourante.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "data/xi/XiCourant.h"
#include "domain/cours/Cours.h"
#include "operations/cours/ContexteOperationsCours.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace orv::test {

// Keys loaded as their own texts, so that a test reads which text was chosen.
[[nodiscard]] inline bool ChargerClesCommeTextes(TTraductionsEssai& ATraductions,
                                                 std::initializer_list<const char*> ACles)
{
    // Each key maps to itself, so a key given twice counts once. The result of Charger is passed
    // on for the caller to check.
    QHash<QString, QString> t;
    for (const char* c : ACles)
        t.insert(QString::fromUtf8(c), QString::fromUtf8(c));
    return ATraductions.Charger(t);
}

// Answers from the fields at its end, which a test may change between two calls because nothing is
// cached. The defaults grant the rights to modify and create, and protect no course.
struct TParametresOperationsCoursEssai : IParametresOperationsCours
{
    explicit TParametresOperationsCoursEssai(TBaseXiOV& ABase) : Base(ABase) {}

    // The base whose current course the protection answers for.
    TBaseXiOV& Base;
    TypeDomaine DomaineTraitement() const override { return Traitement; }
    TypeDomaine DomaineAffichage() const override { return Affichage; }
    // One course and several courses have separate sets, so a test can tell which of the two an
    // operation asked for. By default the single-course set holds Impose.
    TypeEnsembleEtatCours EtatsVerrouillage(bool AMono) const override { return AMono ? EtatsMono : EtatsMulti; }
    bool PlacementSurJourFerie() const override { return false; }
    bool ConfirmerMessages() const override { return Confirmer; }
    bool DroitModificationCours() const override { return Modification; }
    bool DroitCreationCours() const override { return Creation; }
    QString NomRessource(uint32_t ARessource) const override { return QStringLiteral("R%1").arg(ARessource); }
    QString NomsRessources(const TListeCours& ARessources) const override
    {
        // Built from NomRessource so that both texts agree: resources 7 and 9 give "R7, R9", and
        // an empty list gives an empty text.
        QStringList noms;
        for (uint32_t r : ARessources)
            noms << NomRessource(r);
        return noms.join(QStringLiteral(", "));
    }
    QString NomMatiereSelonParametres(uint32_t AMatiere) const override
    {
        return QStringLiteral("Matiere %1").arg(AMatiere);
    }
    bool CoursCourantProtege() const override
    {
        // Looks at the base's current course at the time of the call, so the answer depends on the
        // operation having moved to the right course first. Putting a number in Proteges is enough
        // to protect that course.
        return Proteges.contains(Base.XiCours()->_Courant()->Numero());
    }
    bool CoursEstFractionnable(uint32_t) const override { return Fractionnable; }
    TypeMobiliteCours DonnerMobiliteCours(uint32_t) const override { return Mobilite; }
    bool FractionnementModifiable(uint32_t) const override { return FractionnementLibre; }
    bool MobiliteModifiable(uint32_t) const override { return MobiliteLibre; }
    bool ProprietesPlacementModifiables(uint32_t ACours, bool, TypeMobiliteCours) const override
    {
        // Depends on the course alone; the proposed properties are ignored. Courses in Inchanges
        // are refused, the others accepted.
        return !Inchanges.contains(ACours);
    }

    TypeDomaine Traitement = DomainePlein, Affichage = DomainePlein;
    TypeEnsembleEtatCours EtatsMono{TypeEtatCours::Impose}, EtatsMulti;
    bool Confirmer = true, Modification = true, Creation = true;
    bool Fractionnable = false, FractionnementLibre = true, MobiliteLibre = true;
    TypeMobiliteCours Mobilite = TypeMobiliteCours::Determine;
    std::set<uint32_t> Proteges, Inchanges;
};

// Each box noted as "I:" (information), "Q:" (question), "C:" (question the settings may skip),
// "K:" (with a check box), "R:" (two choices) followed by its text.
struct TDialoguesOperationsCoursEssai : IDialoguesOperationsCours
{
    void Information(const QString& AMessage, const QString& ATitre) override
    {
        Textes << QStringLiteral("I:") + AMessage;
        Titres << ATitre;
    }
    int32_t Confirmation(const QString& AMessage, const QString& ATitre) override
    {
        Textes << QStringLiteral("Q:") + AMessage;
        Titres << ATitre;
        return Reponse;
    }
    int32_t QuestionOuiNon(const QString& AMessage, const QString& ATitre) override
    {
        // Goes through Confirmation, so it is noted as "Q:" too and a test cannot tell the two
        // apart by the prefix.
        return Confirmation(AMessage, ATitre);
    }
    int32_t ConfirmationAvecCase(const QString& AMessage) override
    {
        // No title is noted here, nor for the "K:" and "R:" boxes. Titres can therefore be shorter
        // than Textes, and equal positions in the two lists need not belong to the same box.
        Textes << QStringLiteral("C:") + AMessage;
        return Reponse;
    }
    int32_t ConfirmationAvecCaseCochee(const QString& AMessage, const QString&, bool& AEtat) override
    {
        Textes << QStringLiteral("K:") + AMessage;
        // The caller's flag is written only on answer 6; with another answer it keeps the value it
        // came in with, whatever CaseCochee says. ConfirmationAvecChoix treats PremierChoix the
        // same way.
        if (Reponse == 6)
            AEtat = CaseCochee;
        return Reponse;
    }
    int32_t ConfirmationAvecChoix(const QString& AMessage, const QString&, const QString&, bool& APremier) override
    {
        Textes << QStringLiteral("R:") + AMessage;
        if (Reponse == 6)
            APremier = PremierChoix;
        return Reponse;
    }

    // One answer serves every question until the test changes it, so an operation that asks twice
    // gets the same reply twice.
    int32_t Reponse = 6;
    bool CaseCochee = true, PremierChoix = true;
    QStringList Textes, Titres;
};

// Each call noted by its name (and arguments where they matter).
struct TEcransOperationsCoursEssai : IEcransOperationsCours
{
    void RafraichirAffichageCourant(int32_t a, int32_t b, int32_t c, int32_t d) override
    {
        // The arguments are part of the note, so a test compares the whole text, for example
        // "Rafraichir(1,0,0,2)".
        Appels << QStringLiteral("Rafraichir(%1,%2,%3,%4)").arg(a).arg(b).arg(c).arg(d);
    }
    void ActualiserAffichageCourant(bool, bool) override { Appels << QStringLiteral("Actualiser"); }
    void AfficherFicheCours(bool) override { Appels << QStringLiteral("AfficherFiche"); }
    void MasquerFicheCours() override { Appels << QStringLiteral("MasquerFiche"); }
    // Does nothing and leaves no note, like the other empty bodies below; the absence of a call
    // from Appels says nothing about these methods.
    void RedessinerFicheCours() override {}
    void ReafficherSelectionListe() override { Appels << QStringLiteral("ReafficherSelection"); }
    void SelectionnerDansListePrimaire(const std::set<uint32_t>&) override {}
    QString IdentifiantNiveau1() const override { return Niveau1; }
    QString IdentifiantNiveau2() const override { return Niveau2; }
    bool EstAffichageCourantGrille() const override { return Grille; }
    bool AvecListePrimaire() const override { return true; }
    bool ListeCouranteEstListeCours() const override { return ListeCours; }
    bool EcranCoursParRessourceOuvert() const override { return false; }
    bool EcranServicesActif() const override { return false; }
    void ActualiserEcranServices() override {}
    void RendreAffichageCourant(const QString& a, const QString& b, const QString& c) override
    {
        // The three texts are replaced in a single pass, so a percent sign inside one of them is
        // not taken for a place marker.
        Appels << QStringLiteral("Rendre(%1,%2,%3)").arg(a, b, c);
    }
    std::set<uint32_t> SelectionListeCours() const override { return Selection; }
    // Not noted in Appels: the test reads Selection, which SelectionListeCours also returns to the
    // operation.
    void DefinirSelectionListeCours(const std::set<uint32_t>& ACours) override { Selection = ACours; }
    void ViderFiltreFamille() override {}
    void ActualiserExtractionApresSuppression(const QString&) override { Appels << QStringLiteral("Extraction"); }
    bool ReactualiserSurTraitementCours(const TListeCours&) override { return false; }
    bool DemanderAffichageFicheCours() override { return false; }
    bool SaisirNomRegroupement(QString& ANom) override
    {
        // The name is written even when SaisieAcceptee is false, as in the other input boxes here.
        // An operation must thus go by the returned value, and one that uses the output after a
        // refusal shows up in the test.
        ANom = NomRegroupement;
        return SaisieAcceptee;
    }
    uint32_t RegroupementDeNom(const QString&) override { return Regroupement; }
    bool ChoisirDuree(QWidget*, uint32_t& ADuree) override
    {
        ADuree = Duree;
        return SaisieAcceptee;
    }
    bool SaisirMemo(const QString& ALibelle, bool, QString& AMemo) override
    {
        LibelleMemo = ALibelle;
        // The incoming memo is kept before it is overwritten; in the other order MemoPropose would
        // hold the answer instead of the proposal.
        MemoPropose = AMemo;
        AMemo = Memo;
        return SaisieAcceptee;
    }
    bool SaisirNombre(const QString&, int32_t& AValeur) override
    {
        // Same order as for the memo: a proposal of 3 with Nombre at 5 leaves 3 in NombrePropose
        // and hands back 5. NombrePropose stays at -2 until this box is called.
        NombrePropose = AValeur;
        AValeur = Nombre;
        return SaisieAcceptee;
    }
    bool ChoisirProprietesPlacement(bool, bool, bool& AFractionnable, TypeMobiliteCours& AMobilite) override
    {
        AFractionnable = Fractionnable;
        AMobilite = Mobilite;
        return SaisieAcceptee;
    }
    bool ChoisirActionEtat(const TypeSetModificationsEtatCours& AActions, TypeModificationEtatCours& AAction) override
    {
        // The offered actions are kept for the test to check. Action is returned without looking
        // whether it is among them, so the test must choose one that fits.
        ActionsOffertes = AActions;
        AAction = Action;
        return SaisieAcceptee;
    }
    uint32_t MatierePourRessource(uint32_t) override { return 0; }
    void DebuterPatience(const QString&, int32_t AMaximum) override
    {
        // Only the opening of the wait is noted, with its maximum; the steps and the end leave no
        // trace.
        Appels << QStringLiteral("Patience(%1)").arg(AMaximum);
    }
    void AvancerPatience() override {}
    void TerminerPatience() override {}

    QStringList Appels;
    QString Niveau1 = QStringLiteral("COURS"), Niveau2 = QStringLiteral("LISTE");
    // SaisieAcceptee is shared by all the input boxes, so refusing one refuses them all.
    bool Grille = false, ListeCours = true, SaisieAcceptee = true;
    std::set<uint32_t> Selection;
    QString NomRegroupement, LibelleMemo, MemoPropose, Memo;
    uint32_t Regroupement = 0, Duree = 2;
    int32_t Nombre = 0, NombrePropose = -2;
    TypeModificationEtatCours Action = TypeModificationEtatCours::MEC_Depositionner;
    bool Fractionnable = false;
    TypeMobiliteCours Mobilite = TypeMobiliteCours::Determine;
    TypeSetModificationsEtatCours ActionsOffertes;
};

// The user's two sort columns; each sort noted with its flag.
struct TTriListeCoursEssai : ITriListeCours
{
    explicit TTriListeCoursEssai(TBaseXiOV& ABase) : Base(ABase) {}

    TBaseXiOV& Base;
    TypeColonneCours PremiereColonneTri() const override { return Premiere; }
    TypeColonneCours SecondeColonneTri() const override { return Seconde; }
    void TrierLesCours(uint8_t AIndicateur, bool AConserverFiche) override
    {
        // Nothing is reordered; a test checks which sorts were asked for, in which order and with
        // which flags.
        Tris.push_back({AIndicateur, AConserverFiche});
    }
    TListeCours GarderCoursDansDomaine(const TListeCours& ACours) override
    {
        // The set drops duplicates and sorts by number: 9, 4, 9 gives 4, 9 when both courses
        // exist. The order of ACours is lost, and courses missing from the base are left out.
        std::set<uint32_t> r;
        for (uint32_t c : ACours)
            if (Base.XiCours()->Existe(c))
                r.insert(c);
        return {r.begin(), r.end()};
    }

    TypeColonneCours Premiere = TypeColonneCours::ColCoursBidon, Seconde = TypeColonneCours::ColCoursBidon;
    std::vector<std::pair<uint8_t, bool>> Tris;
};

// Notes the editing steps in Journal in call order, so a test can check that values are set
// between "Edition" and "Fin". The bounds and the current value are plain fields.
struct TEditionSemainesCoursEssai : IEditionSemainesCours
{
    void MettreEnEdition() override { Journal << QStringLiteral("Edition"); }
    int32_t Valeur() const override { return Courante; }
    int32_t Minimum() const override { return Min; }
    int32_t Maximum() const override { return Max; }
    void Definir(uint32_t ACours, int32_t AValeur) override
    {
        // Leaves Courante alone, so Valeur keeps returning what the test set. Course 12 with value
        // 3 is noted as "Definir(12,3)".
        Journal << QStringLiteral("Definir(%1,%2)").arg(ACours).arg(AValeur);
    }
    void TerminerEdition() override { Journal << QStringLiteral("Fin"); }

    int32_t Courante = 0, Min = -1, Max = -1;
    QStringList Journal;
};

// Keeps results in memory by course number alone. The base is ignored, so one object should serve
// a single base: the same number in two bases would share an entry.
struct TCacheSeancesPlacablesEssai : ICacheSeancesPlacables
{
    bool Lire(TBaseXiOV&, uint32_t ACours, TypeResultNbSeancesPlacables& AResultat) const override
    {
        const auto it = Cellules.find(ACours);
        // On a miss the caller's result is left untouched; only the returned value tells.
        if (it == Cellules.end())
            return false;
        AResultat = it->second;
        return true;
    }
    void Ecrire(TBaseXiOV&, uint32_t ACours, const TypeResultNbSeancesPlacables& AResultat) override
    {
        // Replaces an earlier result for the same course. A test may also fill or read Cellules
        // directly.
        Cellules[ACours] = AResultat;
    }
    std::map<uint32_t, TypeResultNbSeancesPlacables> Cellules;
};

// Every fake, the open base's sheet and the context over them.
struct TOperationsCoursEssai
{
    // The sheet is built on ContexteFiche, which must therefore be declared before it: members are
    // initialised in declaration order, whatever the order written here.
    explicit TOperationsCoursEssai(TBaseXiOV& ABase) : Parametres(ABase), Tri(ABase), Fiche(ABase, ContexteFiche) {}

    TParametresOperationsCoursEssai Parametres;
    TDialoguesOperationsCoursEssai Dialogues;
    TEcransOperationsCoursEssai Ecrans;
    TTriListeCoursEssai Tri;
    TEditionSemainesCoursEssai Edition;
    TCacheSeancesPlacablesEssai Cache;
    TContexteFicheCoursEssai ContexteFiche;
    TypeFicheCours Fiche;
    // Declared last because it is built from the members above, the sheet, the week editing and
    // the cache being handed over by address. Changing a fake's fields afterwards is enough to
    // change what the operations see through the context.
    TContexteOperationsCours Contexte{Parametres, Dialogues, Ecrans, Tri, &Fiche, &Edition, &Cache};
};

// The small base of the business rules, the fake services attached to it, the keys of the
// operations' texts loaded as themselves, and the context over the fakes.
struct TMondeOperationsCoursEssai
{
    TMondeOperationsCoursEssai()
    {
        // The members are all built by now, Ops included, so the services are attached to a base
        // that the context already uses.
        Services.EnregistrerTout();
        Services.Attacher(Base.Base);
        // A constructor cannot return the outcome, so it is kept in Cles for the test to assert.
        // An operation that shows another text needs its key added to this list, or the test will
        // not read it back as itself.
        Cles = ChargerClesCommeTextes(
            Traductions,
            {"SupAffCoursAucunCoursEtreModifie", "SupAffCoursCoursModifies", "SupAffCoursCoursSupprimes",
             "SupConstAucun_cours_na_pu_être_supprimé_!10", "SupAffCoursSuppressionCoursVerrouilleImpossible",
             "SupConstVoulez-vous_supprimer3", "SupAffCoursLesCoursSelectionnes", "SupAffCoursLesSeancesSelectionnes",
             "SupAffCoursAucunCoursNaPuEtreDuplique", "EcrCoursConfirmerDupliquerSelection",
             "SupAffCoursAucunCoursPouvoirEtreRenduNonPlacable", "SupAffCoursAucunCoursPouvoirEtreRenduPlacable",
             "EcrCoursAucunCoursCree", "EcrCoursCoursCrees",
             "SupAttention", "SupConstAttention,_ce_cours_est_verrouillé_!9",
             "SupConstAttention,_plusieurs_cours_verrouillé", "SupAffCoursConfirmationDepositionCoursVerrouille",
             "SupAffCoursConfirmationDeposition", "SupAffCoursLeCoursSelectionne",
             "SupAffCoursAucunCoursPouvoirEtreDepositionne", "SupAffCoursVerifierRegleRendreCoursDetermine",
             "SupAffCoursModificationPorprietesPlacementImpossible"});
    }

    TTraductionsEssai Traductions;
    // Must stay before Ops, whose initialiser dereferences the base. Destruction runs in reverse,
    // so the fakes and the sheet go first, then the services, and the base after them.
    TBaseEssaiRelations Base;
    TServicesEssai Services;
    TOperationsCoursEssai Ops{*Base.Base};
    bool Cles = false;
};

} // namespace orv::test

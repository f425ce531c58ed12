/*
 * Stands in for the program behind the promotion list screen, so that tests can steer its answers
 * and read back what it asked for. The constructor fills a small base through the helpers
 * Promotion and Partie, then the screen calls the interface's methods on this object. Some answers
 * come straight from public fields that a test sets beforehand, such as AvecPartitions or
 * Configuration. Foldings and deletions change nothing in the base: they are written to other
 * public fields, which the test checks afterwards.
 */
#pragma once
// For the tests of the promotion list screen: a world over a small base built in code, the
// common columns' scripted world and the wrappers' spy, a column catalogue in memory, and notes
// of the refreshes, foldings, deletions and pop-ups.
//
// The base: the family "Filière" of promotions with the sub-families "Générale" and "Techno";
// 6A (Générale) with its partition "Groupes" of TD1 and TD2, 5B (Techno), 4C (none).

#include "domain/ressources/Partition.h"
#include "screens/listes/classes/ecran/MondeListeClasse.h"
#include "screens/listes/fiche/testing/MondeListeRessourceEssai.h"

namespace orv::test {

// The interface's methods that are not overridden here, such as the rights and the sort column,
// are left to the template base, which takes the list's enumerations as its parameters.
class TMondeListeClasseEssai
    : public TMondeListeRessourceEssai<IMondeListeClasse, TypeColonneClasse, TypeDroitListeClasse, TypeGenreFamilles::GF_Classes,
                                       TypeGenreRessource::Classe>
{
public:
    // Without APromotions the base has no promotion: a test makes its own over B.
    explicit TMondeListeClasseEssai(bool AAvecFamille = true, bool APromotions = true)
        : TMondeListeRessourceEssai(AAvecFamille, QStringLiteral("Filière"), QStringLiteral("Générale"), QStringLiteral("Techno"))
    {
        // Every right is granted at the start; a test of a refusal turns the entry concerned to
        // false.
        Droits = {{TypeDroitListeClasse::Creation, true},
                  {TypeDroitListeClasse::Modification, true},
                  {TypeDroitListeClasse::ModificationTD, true},
                  {TypeDroitListeClasse::Suppression, true}};
        // Begins at 1, so the column of ordinal 0 keeps the visibility the catalogue already gives
        // it.
        for (size_t c = 1; c < TColonnesListe<TypeColonneClasse>::Nombre; ++c)
            MontrerColonne(TypeColonneClasse(c), true);
        // Rights and columns are already set at this point, but the identifiers of promotions,
        // parts and partition all stay 0.
        if (!APromotions)
            return;
        Classe6A = Promotion(QStringLiteral("6A"));
        Classe5B = Promotion(QStringLiteral("5B"));
        Classe4C = Promotion(QStringLiteral("4C"));
        TD1 = Partie(Classe6A, QStringLiteral("6A TD1"));
        TD2 = Partie(Classe6A, QStringLiteral("6A TD2"));
        Groupes = B.Partition(Classe6A, QStringLiteral("Groupes"), {TD1, TD2});
        // p is a local copy of the record: the two flags reach the base only through the
        // ModifierCS that follows.
        TypePartition p = B.Base->XiPartition()->Get(Groupes);
        p.EstExtrait = true;
        p.EstDeployee = true;
        B.Base->XiPartition()->ModifierCS(Groupes, p);
        // Without the family there is nothing to classify under, so the promotions stay
        // unclassified. 4C is left out in both cases, which gives a list by families its promotion
        // without a sub-family.
        if (AAvecFamille) {
            Classer(Classe6A, Generale);
            Classer(Classe5B, Techno);
        }
    }

    uint32_t Promotion(const QString& ANom)
    {
        const uint32_t c = B.Ressource(TypeGenreRessource::Classe, ANom);
        // Relates the promotion to itself. This is the resource's own relation, the one looked up
        // with the same number on both sides when a promotion is created from the list.
        B.Relier(c, c);
        return c;
    }
    uint32_t Partie(uint32_t AClasse, const QString& ANom)
    {
        const uint32_t p = B.Ressource(TypeGenreRessource::TD, ANom);
        // A part is related to its promotion, not to itself, so the promotion must exist first.
        B.Relier(AClasse, p);
        return p;
    }
    void MontrerColonne(TypeColonneClasse AColonne, bool AVisible)
    {
        // Only the visible attribute is touched, and the column is found by its name in the
        // catalogue of the promotion list.
        Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageClasse, NomColonneClasse(AColonne),
                                            TypeAttributsColonne({TypeAttributColonne::ColVisible}), AVisible);
    }
    uint32_t IdentFiliere() const { return IdentFamille(); }

    // ---- IMondeColonnesClasse
    TypeDomaine DomainePresence(uint32_t) override { return Presence; }
    TypeDomaine DomaineIndisponibiliteTotale(uint32_t) override { return Indisponibilite; }
    QString TexteSemainePresence(uint32_t ARessource, uint32_t ASemaine) override
    {
        // Names both arguments so that a test can tell which were passed: resource 7 and week 12
        // give "semaine 12 de 7".
        return QStringLiteral("semaine %1 de %2").arg(ASemaine).arg(ARessource);
    }
    bool CurseurSurBoutonDeploiement(const TOzMCustomAbstractList&, int32_t, int32_t, int32_t) override { return false; }
    bool ChoisirCursusDePromo(uint32_t, uint32_t) override { return false; }
    TStatut RenommerPartition(uint32_t, const QString&) override { return TStatut::Echec(QString()); }
    TStatutOu<uint32_t> CreerPromotion(const QString&, const QString&) override
    {
        // Creation is always refused, with a text of its own that a test can recognise in the
        // message shown.
        return TStatutOu<uint32_t>::Echec(QStringLiteral("Refus d'essai"));
    }
    void MarquerPromotionExtraite(uint32_t) override {}

    // ---- IMondeListeClasse
    TypeColonneClasse ColonneTriImpression() override { return TriImpression; }
    void DefinirColonneTriImpression(TypeColonneClasse AColonne) override { TriImpression = AColonne; }
    bool AfficherPartitionDansListe() override { return AvecPartitions; }
    bool AvecComposantes() override { return true; }
    void BasculerAvecComposantes() override {}
    bool ListeSelectionElevesDeployee() override { return SelectionElevesDeployee; }
    void SuivreCalendrier(uint32_t ACalendrier) override { CalendriersSuivis.push_back(ACalendrier); }
    std::vector<std::pair<uint32_t, QString>> FamillesDeClasses() override { return Familles(); }
    TConfigurationListeClasse ConfigurationColonnes() override { return Configuration; }
    // Read from the same field as ConfigurationColonnes, so the two answers cannot disagree.
    bool GestionParEleves() override { return Configuration.GestionParEleves; }
    QString NomClasseSelonLibelles(uint32_t) override { return {}; }
    // Notes the promotion at each call, repeats included, and drops the flag about partitions.
    void BasculerDeploiementPromotion(uint32_t AClasse, bool) override { PromotionsBasculees.push_back(AClasse); }
    // Only the partition's number is kept, not the state asked for.
    void ModifierDeploiementPartition(uint32_t APartition, bool) override { PartitionsBasculees.push_back(APartition); }
    bool SupprimerRessourcesAvecConfirmation(const std::vector<uint32_t>& ARelations, bool& AConfirme) override
    {
        // Counts one question per call, and notes the relations even when Confirmer is false.
        // Nothing is deleted.
        ++Commun.Confirmations;
        RelationsSupprimees = ARelations;
        AConfirme = Confirmer;
        return Confirmer;
    }
    bool SupprimerPartiesAvecConfirmation(const std::vector<uint32_t>& AParties, bool ADejaConfirme) override
    {
        // A question is counted only when the user has not confirmed yet: resources confirmed
        // first, then parts with ADejaConfirme true, make one confirmation and not two.
        if (!ADejaConfirme)
            ++Commun.Confirmations;
        PartiesSupprimees = AParties;
        PartiesDejaConfirmees = ADejaConfirme;
        // Tells the caller that no part was deleted, which is the case here.
        return false;
    }

    // Other names for the base class's own fields, not copies: a change to Famille shows in
    // Filiere at once. They are bound before the constructor's body runs, which relies on Generale
    // and Techno.
    uint32_t &Filiere = Famille, &Generale = SousFamille1, &Techno = SousFamille2;
    uint32_t Classe6A = 0, Classe5B = 0, Classe4C = 0, TD1 = 0, TD2 = 0, Groupes = 0;

    TypeColonneClasse TriImpression = TypeColonneClasse::ColClasseNom;
    bool AvecPartitions = false;
    bool SelectionElevesDeployee = false;
    TConfigurationListeClasse Configuration;
    bool Confirmer = true;

    // These lists only grow, in the order of the calls; the two lists of deletions below are
    // replaced at each call.
    std::vector<uint32_t> CalendriersSuivis;
    std::vector<uint32_t> PromotionsBasculees, PartitionsBasculees;
    std::vector<uint32_t> RelationsSupprimees, PartiesSupprimees;
    bool PartiesDejaConfirmees = false;
};

} // namespace orv::test

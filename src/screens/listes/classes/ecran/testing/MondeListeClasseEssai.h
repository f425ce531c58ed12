#pragma once
// For the tests of the promotion list screen: a world over a small base built in code, the
// common columns' scripted world and the wrappers' spy, a column catalogue in memory, and notes
// of the refreshes, foldings, deletions and pop-ups.
//
// The base: the family "Filière" of promotions with the sub-families "Générale" and "Techno";
// 6A (Générale) with its partition "Groupes" of TD1 and TD2, 5B (Techno), 4C (none).

#include "business/testing/BaseEssaiRelations.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Partition.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/listes/classes/ecran/MondeListeClasse.h"
#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "business/relations/AccesUtilisateur.h"

#include <QPoint>
#include <QStringList>

#include <map>
#include <vector>

namespace orv::test {

class TMondeListeClasseEssai : public THoteEcranEssai<IMondeListeClasse>
{
public:
    explicit TMondeListeClasseEssai(bool AAvecFamille = true)
    {
        if (AAvecFamille) {
            TypeFamille f;
            B.Base->XiFamille()->InitialiserArticle(f);
            f.Nom = QStringLiteral("Filière");
            f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Classes});
            Filiere = B.Base->XiFamille()->CreerCS(f);
            Generale = SousFamille(QStringLiteral("Générale"));
            Techno = SousFamille(QStringLiteral("Techno"));
        }
        Classe6A = Promotion(QStringLiteral("6A"));
        Classe5B = Promotion(QStringLiteral("5B"));
        Classe4C = Promotion(QStringLiteral("4C"));
        TD1 = Partie(Classe6A, QStringLiteral("6A TD1"));
        TD2 = Partie(Classe6A, QStringLiteral("6A TD2"));
        Groupes = B.Partition(Classe6A, QStringLiteral("Groupes"), {TD1, TD2});
        TypePartition p = B.Base->XiPartition()->Get(Groupes);
        p.EstExtrait = true;
        p.EstDeployee = true;
        B.Base->XiPartition()->ModifierCS(Groupes, p);
        if (AAvecFamille) {
            Classer(Classe6A, Generale);
            Classer(Classe5B, Techno);
        }
        for (uint32_t s : {uint32_t(0), Generale, Techno})
            Deployees.DefinirDeployee(s, true);
        Catalogue_.CreerCatalogueColonnes();
        Catalogue_.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Catalogue_.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false);
        for (size_t c = 1; c < TColonnesListe<TypeColonneClasse>::Nombre; ++c)
            MontrerColonne(TypeColonneClasse(c), true);
    }

    uint32_t Promotion(const QString& ANom)
    {
        const uint32_t c = B.Ressource(TypeGenreRessource::Classe, ANom);
        B.Relier(c, c);
        return c;
    }
    uint32_t Partie(uint32_t AClasse, const QString& ANom)
    {
        const uint32_t p = B.Ressource(TypeGenreRessource::TD, ANom);
        B.Relier(AClasse, p);
        return p;
    }
    uint32_t SousFamille(const QString& ANom)
    {
        TypeSousFamille s;
        B.Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = Filiere;
        s.Nom = ANom;
        return B.Base->XiSousFamille()->CreerCS(s);
    }
    void Classer(uint32_t AClasse, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AClasse;
        r.GenreFamille = TypeGenreFamilles::GF_Classes;
        r.NumeroSousFamille = ASousFamille;
        r.NumeroFamille = Filiere;
        (void)B.Base->XiRelationFamille()->CreerCS(r);
    }
    void MontrerColonne(TypeColonneClasse AColonne, bool AVisible)
    {
        Catalogue_.ModifierAttributsColonne(TypeEnumereListe::ListeAffichageClasse, NomColonneClasse(AColonne),
                                            TypeAttributsColonne({TypeAttributColonne::ColVisible}), AVisible);
    }
    uint32_t Relation(uint32_t AConteneur, uint32_t ARessource) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AConteneur, ARessource);
    }
    uint32_t IdentFiliere() const { return Filiere ? B.Base->XiFamille()->Get(Filiere).Ident : 0; }

    // ---- IMondeColonnesClasse
    TBaseXiOV& Base() override { return *B.Base; }
    IMondeColonnesRessource& Colonnes() override { return Commun; }
    IEnveloppesColonnesRessource& Enveloppes() override { return Espion; }
    TDialoguesColonnesRessource Dialogues() override { return {}; }
    TCatalogueColonnes* Catalogue() override { return &Catalogue_; }
    TypeColonneClasse ColonneTri() override { return Tri; }
    QString NomFamilleCourante() override { return Filiere ? QStringLiteral("Filière") : QString(); }
    TypeDomaine DomainePresence(uint32_t) override { return Presence; }
    TypeDomaine DomaineIndisponibiliteTotale(uint32_t) override { return Indisponibilite; }
    QString TexteSemainePresence(uint32_t ARessource, uint32_t ASemaine) override
    {
        return QStringLiteral("semaine %1 de %2").arg(ASemaine).arg(ARessource);
    }
    bool CurseurSurBoutonDeploiement(const TOzMCustomAbstractList&, int32_t, int32_t, int32_t) override { return false; }
    bool ChoisirCursusDePromo(uint32_t, uint32_t) override { return false; }
    TStatut RenommerPartition(uint32_t, const QString&) override { return TStatut::Echec(QString()); }
    TStatutOu<uint32_t> CreerPromotion(const QString&, const QString&) override
    {
        return TStatutOu<uint32_t>::Echec(QStringLiteral("Refus d'essai"));
    }
    void MarquerPromotionExtraite(uint32_t) override {}

    // ---- IMondeListeClasse
    void DefinirListe(TSXSkinListe*) override {}
    TContexteListesRessources ContexteTable() override
    {
        TContexteListesRessources c;
        c.Base = &Base();
        c.Rubriques = &Deployees;
        return c;
    }
    void DefinirColonneTri(TypeColonneClasse AColonne) override { Tri = AColonne; }
    TypeColonneClasse ColonneTriImpression() override { return TriImpression; }
    void DefinirColonneTriImpression(TypeColonneClasse AColonne) override { TriImpression = AColonne; }
    bool AfficherPartitionDansListe() override { return AvecPartitions; }
    bool AvecComposantes() override { return true; }
    void BasculerAvecComposantes() override {}
    bool ListeSelectionElevesDeployee() override { return SelectionElevesDeployee; }
    bool Droit(TypeDroitListeClasse ADroit) override { return Droits[ADroit]; }
    QString IdentifiantAffichage(int32_t ANiveau) override { return ANiveau == 2 ? Affichage : QString(); }
    void SuivreCalendrier(uint32_t ACalendrier) override { CalendriersSuivis.push_back(ACalendrier); }
    std::vector<std::pair<uint32_t, QString>> FamillesDeClasses() override
    {
        if (Filiere == 0)
            return {};
        return {{IdentFiliere(), QStringLiteral("Filière")}};
    }
    TConfigurationListeClasse ConfigurationColonnes() override { return Configuration; }
    bool GestionParEleves() override { return Configuration.GestionParEleves; }
    QString NomClasseSelonLibelles(uint32_t) override { return {}; }
    int32_t ClasseResolution() override { return 0; }
    void BasculerDeploiementPromotion(uint32_t AClasse, bool) override { PromotionsBasculees.push_back(AClasse); }
    void ModifierDeploiementPartition(uint32_t APartition, bool) override { PartitionsBasculees.push_back(APartition); }
    bool CurseurSurGrilleDeLaSelection() override { return SurGrille; }
    bool DeposerSurGrille(uint32_t ARessource) override
    {
        Deposees.push_back(ARessource);
        return true;
    }
    bool SupprimerRessourcesAvecConfirmation(const std::vector<uint32_t>& ARelations, bool& AConfirme) override
    {
        ++Commun.Confirmations;
        RelationsSupprimees = ARelations;
        AConfirme = Confirmer;
        return Confirmer;
    }
    bool SupprimerPartiesAvecConfirmation(const std::vector<uint32_t>& AParties, bool ADejaConfirme) override
    {
        if (!ADejaConfirme)
            ++Commun.Confirmations;
        PartiesSupprimees = AParties;
        PartiesDejaConfirmees = ADejaConfirme;
        return false;
    }
    void ChoisirFamille(const QPoint&) override { ++PopUps; }
    void ChoisirOccupation(const QPoint&) override { ++PopUps; }
    void PersonnaliserColonnes(TSXSkinListe&) override {}

    TBaseEssaiVide B;
    TMondeColonnesLectureEssai<TBaseXiOV> Commun{B.Base, TypeGenreRessource::Classe};
    TEnveloppesEspion Espion;
    TRubriquesDeployeesEnMemoire Deployees;
    TCatalogueColonnes Catalogue_;
    uint32_t Filiere = 0, Generale = 0, Techno = 0;
    uint32_t Classe6A = 0, Classe5B = 0, Classe4C = 0, TD1 = 0, TD2 = 0, Groupes = 0;

    TypeColonneClasse Tri = TypeColonneClasse::ColClasseNom;
    TypeColonneClasse TriImpression = TypeColonneClasse::ColClasseNom;
    // The host's settings of the list, under the names the tests use.
    bool& ParCumul = this->Cumuls[TypeGenreFamilles::GF_Classes];
    uint32_t& IdentCumul = this->FamillesCumul[TypeGenreFamilles::GF_Classes];
    uint32_t& RangFamille = this->RangsFamille[TypeGenreFamilles::GF_Classes] = 1;
    bool AvecPartitions = false;
    bool SelectionElevesDeployee = false;
    TConfigurationListeClasse Configuration;
    std::map<TypeDroitListeClasse, bool> Droits{{TypeDroitListeClasse::Creation, true},
                                                {TypeDroitListeClasse::Modification, true},
                                                {TypeDroitListeClasse::ModificationTD, true},
                                                {TypeDroitListeClasse::Suppression, true}};
    QString Affichage = QStringLiteral("LISTE");
    // Every promotion's weeks of the presence strip.
    TypeDomaine Presence, Indisponibilite;
    bool Confirmer = true;

    std::vector<uint32_t> CalendriersSuivis;
    int PopUps = 0;
    std::vector<uint32_t> PromotionsBasculees, PartitionsBasculees;
    std::vector<uint32_t> RelationsSupprimees, PartiesSupprimees;
    bool PartiesDejaConfirmees = false;
    // The pointer over a grid, and the resources dropped on it.
    bool SurGrille = false;
    std::vector<uint32_t> Deposees;
};

} // namespace orv::test

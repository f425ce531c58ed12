#pragma once
// For the tests of the room list screen: a world over a small base built in code, the common
// columns' scripted world and the wrappers' spy, a column catalogue in memory, and notes of the
// refreshes, creations, deletions and dialogs.
//
// The base: the family "Bâtiment" of rooms, sub-families "Etage 1" and "Etage 2";
// A101 (Etage 1), B202 (Etage 2), C303 (none), the group Labo (Etage 1) of Labo 1 and Labo 2.

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Statut.h"
#include "domain/matieres/Famille.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/listes/salles/ecran/MondeListeSalle.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "business/relations/AccesUtilisateur.h"

#include <QPoint>

#include <map>
#include <stdexcept>

namespace orv::test {

class TMondeListeSalleEssai : public THoteEcranEssai<IMondeListeSalle>
{
public:
    explicit TMondeListeSalleEssai(bool AAvecFamilles = true)
    {
        if (AAvecFamilles) {
            TypeFamille f;
            B.Base->XiFamille()->InitialiserArticle(f);
            f.Nom = QStringLiteral("Bâtiment");
            f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Salles});
            Batiment = B.Base->XiFamille()->CreerCS(f);
            Etage1 = SousFamille(QStringLiteral("Etage 1"));
            Etage2 = SousFamille(QStringLiteral("Etage 2"));
        }
        A101 = Salle(QStringLiteral("A101"));
        B202 = Salle(QStringLiteral("B202"));
        C303 = Salle(QStringLiteral("C303"));
        Labo = Salle(QStringLiteral("Labo"), 2);
        Labo1 = Salle(QStringLiteral("Labo 1"));
        Labo2 = Salle(QStringLiteral("Labo 2"));
        B.Relier(Labo, Labo1);
        B.Relier(Labo, Labo2);
        if (AAvecFamilles) {
            Classer(A101, Etage1);
            Classer(B202, Etage2);
            Classer(Labo, Etage1);
        }
        for (uint32_t s : {uint32_t(0), Etage1, Etage2})
            Deployees.DefinirDeployee(s, true);
        Catalogue_.CreerCatalogueColonnes();
        Catalogue_.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Catalogue_.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false);
    }

    uint32_t Salle(const QString& ANom, uint32_t ANombre = 1)
    {
        const uint32_t s = B.Salle(ANom, ANombre);
        B.Relier(s, s);
        return s;
    }
    uint32_t SousFamille(const QString& ANom)
    {
        TypeSousFamille s;
        B.Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = Batiment;
        s.Nom = ANom;
        return B.Base->XiSousFamille()->CreerCS(s);
    }
    void Classer(uint32_t ASalle, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = ASalle;
        r.GenreFamille = TypeGenreFamilles::GF_Salles;
        r.NumeroSousFamille = ASousFamille;
        r.NumeroFamille = Batiment;
        (void)B.Base->XiRelationFamille()->CreerCS(r);
    }
    uint32_t Relation(uint32_t A, uint32_t B2) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(A, B2);
    }
    uint32_t Relation(uint32_t ASalle) const { return Relation(ASalle, ASalle); }
    TypeRessource Lire(uint32_t ASalle) const { return B.Base->XiRessource()->Get(ASalle); }

    TBaseXiOV& Base() override { return *B.Base; }
    IMondeColonnesRessource& Colonnes() override { return Commun; }
    IEnveloppesColonnesRessource& Enveloppes() override { return Espion; }
    TDialoguesColonnesRessource Dialogues() override { return {}; }
    void DefinirListe(TSXSkinListe*) override {}
    TContexteListesRessources ContexteTable() override
    {
        TContexteListesRessources c;
        c.Base = &Base();
        c.Rubriques = &Deployees;
        return c;
    }
    TypeColonneSalle ColonneTri() override { return Tri; }
    void DefinirColonneTri(TypeColonneSalle AColonne) override { Tri = AColonne; }
    uint32_t EffectifSallesParDefaut() override { return 30; }
    bool AvecComposantes() override { return Composantes; }
    void BasculerAvecComposantes() override { Composantes = !Composantes; }
    bool Droit(TypeDroitListeSalle ADroit) override { return Droits[ADroit]; }
    QString IdentifiantAffichage(int32_t ANiveau) override { return ANiveau == 2 ? Affichage : QString(); }
    std::vector<std::pair<uint32_t, QString>> FamillesDeSalles() override
    {
        if (Batiment == 0)
            return {};
        return {{B.Base->XiFamille()->Get(Batiment).Ident, QStringLiteral("Bâtiment")}};
    }
    QString NomFamilleCourante() override { return Batiment ? QStringLiteral("Bâtiment") : QString(); }
    bool SitesAffiches() override { return false; }
    QString HintOccupation() override { return QStringLiteral("occupation"); }
    QString NomSalleSelonLibelles(uint32_t ASalle) override { return Lire(ASalle).Nom; }
    TCatalogueColonnes* Catalogue() override { return AvecCatalogue ? &Catalogue_ : nullptr; }
    int32_t ClasseResolution() override { return 0; }
    void ReparerTriImpression(const std::vector<QString>&) override {}
    TStatutOu<uint32_t> CreerSalle(const QString& ACode, const QString& ANom, uint32_t AEffectif) override
    {
        Creations << QStringLiteral("%1 %2 %3").arg(ACode, ANom).arg(AEffectif);
        if (RefuserCreation)
            return TStatutOu<uint32_t>::Echec(RaisonRefus);
        const uint32_t s = Salle(ANom);
        TypeRessource r = Lire(s);
        r.EffectifSaisi = AEffectif;
        B.Base->XiRessource()->ModifierCS(s, r);
        return s;
    }
    TStatut ModifierAccessibleALaReservation(uint32_t ASalle, bool AValeur) override
    {
        ++AppelsReservation;
        if (ExceptionReservation)
            throw std::runtime_error("service indisponible");
        if (RefuserReservation)
            return TStatut::Echec(QStringLiteral("Refusé par le service"));
        TypeRessource r = Lire(ASalle);
        r.AccessibleALAReservation = AValeur;
        B.Base->XiRessource()->ModifierCS(ASalle, r);
        return TStatut::Succes();
    }
    void EditerDocumentsJoints(uint32_t ASalle) override { Documents.push_back(ASalle); }
    bool CurseurSurGrilleDeLaSelection() override { return SurGrille; }
    bool DeposerSurGrille(uint32_t ARessource) override
    {
        Deposees.push_back(ARessource);
        return true;
    }
    bool SupprimerSalles(const std::vector<uint32_t>& ARelations) override
    {
        Suppressions.insert(Suppressions.end(), ARelations.begin(), ARelations.end());
        return false;
    }
    void ChoisirFamille(const QPoint&) override { ++PopUps; }
    void ChoisirOccupation(const QPoint&) override { ++PopUps; }
    void PersonnaliserColonnes(TSXSkinListe&) override { ++Personnalisations; }

    TBaseEssaiVide B;
    TMondeColonnesLectureEssai<TBaseXiOV> Commun{B.Base, TypeGenreRessource::Salle};
    TEnveloppesEspion Espion;
    TRubriquesDeployeesEnMemoire Deployees;
    TCatalogueColonnes Catalogue_;
    bool AvecCatalogue = true;
    uint32_t Batiment = 0, Etage1 = 0, Etage2 = 0;
    uint32_t A101 = 0, B202 = 0, C303 = 0, Labo = 0, Labo1 = 0, Labo2 = 0;

    TypeColonneSalle Tri = TypeColonneSalle::ColSalleNom;
    // The host's settings of the list, under the names the tests use.
    bool& ParCumul = this->Cumuls[TypeGenreFamilles::GF_Salles];
    uint32_t& IdentCumul = this->FamillesCumul[TypeGenreFamilles::GF_Salles];
    uint32_t& RangFamille = this->RangsFamille[TypeGenreFamilles::GF_Salles] = 1;
    bool Composantes = true;
    std::map<TypeDroitListeSalle, bool> Droits{{TypeDroitListeSalle::Creation, true},
                                               {TypeDroitListeSalle::Modification, true},
                                               {TypeDroitListeSalle::Suppression, true}};
    QString Affichage = QStringLiteral("LISTE");
    bool RefuserCreation = false;
    QString RaisonRefus = QStringLiteral("Refus du service d'essai");
    bool RefuserReservation = false;
    bool ExceptionReservation = false;

    int AppelsReservation = 0;
    int PopUps = 0;
    int Personnalisations = 0;
    QStringList Creations;
    std::vector<uint32_t> Documents;
    std::vector<uint32_t> Suppressions;
    // The pointer over a grid, and the resources dropped on it.
    bool SurGrille = false;
    std::vector<uint32_t> Deposees;
};

} // namespace orv::test

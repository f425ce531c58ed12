#pragma once
// For the tests of the teacher list screen: a world over a small base built in code, the common
// columns' scripted world and the wrappers' spy, a column catalogue in memory, and notes of the
// refreshes, creations, deletions and pop-ups.
//
// The base: the family "Statut" of teachers, sub-families "Titulaires" and "Vacataires";
// Dupont Anne (Titulaires), Martin Paul (Vacataires), Petit Léa (none).

#include "business/testing/BaseEssaiRelations.h"
#include "platform/rtl/Statut.h"
#include "domain/matieres/Famille.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "screens/listes/colonnes/ColonnesRessourceEssai.h"
#include "screens/listes/professeurs/MondeListeProfesseur.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "screens/testing/HoteEcranEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "business/relations/AccesUtilisateur.h"

#include <QPoint>

#include <map>
#include <set>

namespace orv::test {

// The common columns' world reading the records of the base, the messages' titles noted.
class TMondeColonnesProfesseurEssai : public TMondeColonnesLectureEssai<TBaseXiOV>
{
public:
    explicit TMondeColonnesProfesseurEssai(TBaseXiOV*& ABase) : TMondeColonnesLectureEssai(ABase, TypeGenreRessource::Professeur) {}
    void Message(const QString& AMessage, const QString& ATitre) override
    {
        TMondeColonnesEssai::Message(AMessage, ATitre);
        Titres << ATitre;
    }
    QStringList Titres;
};

class TMondeListeProfesseurEssai : public THoteEcranEssai<IMondeListeProfesseur>
{
public:
    explicit TMondeListeProfesseurEssai(bool AAvecFamilles = true)
    {
        if (AAvecFamilles) {
            TypeFamille f;
            B.Base->XiFamille()->InitialiserArticle(f);
            f.Nom = QStringLiteral("Statut");
            f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Professeurs});
            Statut = B.Base->XiFamille()->CreerCS(f);
            Titulaires = SousFamille(QStringLiteral("Titulaires"));
            Vacataires = SousFamille(QStringLiteral("Vacataires"));
        }
        Dupont = Prof(QStringLiteral("Dupont"), QStringLiteral("Anne"));
        Martin = Prof(QStringLiteral("Martin"), QStringLiteral("Paul"));
        Petit = Prof(QStringLiteral("Petit"), QStringLiteral("Léa"));
        if (AAvecFamilles) {
            Classer(Dupont, Titulaires);
            Classer(Martin, Vacataires);
        }
        for (uint32_t s : {uint32_t(0), Titulaires, Vacataires})
            Deployees.DefinirDeployee(s, true);
        Catalogue_.CreerCatalogueColonnes();
        Catalogue_.ConstruireCatalogueColonnes(TypeAcces::Modification, false);
        Catalogue_.InitialiserAutorisationsCatalogue(TypeAcces::Modification, false);
    }

    uint32_t Prof(const QString& ANom, const QString& APrenom)
    {
        const uint32_t p = B.Ressource(TypeGenreRessource::Professeur, ANom);
        TypeRessource r = B.Base->XiRessource()->Get(p);
        r.Prenom = APrenom;
        B.Base->XiRessource()->ModifierCS(p, r);
        B.Relier(p, p);
        return p;
    }
    uint32_t SousFamille(const QString& ANom)
    {
        TypeSousFamille s;
        B.Base->XiSousFamille()->InitialiserArticle(s);
        s.NumeroFamille = Statut;
        s.Nom = ANom;
        return B.Base->XiSousFamille()->CreerCS(s);
    }
    void Classer(uint32_t AProf, uint32_t ASousFamille)
    {
        TypeRelationFamille r;
        r.NumeroElement = AProf;
        r.GenreFamille = TypeGenreFamilles::GF_Professeurs;
        r.NumeroSousFamille = ASousFamille;
        r.NumeroFamille = Statut;
        (void)B.Base->XiRelationFamille()->CreerCS(r);
    }
    uint32_t Relation(uint32_t AProf) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AProf, AProf);
    }
    TypeRessource Lire(uint32_t AProf) const { return B.Base->XiRessource()->Get(AProf); }

    TBaseXiOV& Base() override { return *B.Base; }
    IMondeColonnesRessource& Colonnes() override { return Commun; }
    IEnveloppesColonnesRessource& Enveloppes() override { return Espion; }
    TDialoguesColonnesRessource Dialogues() override { return DialoguesEssai; }
    void DefinirListe(TSXSkinListe*) override {}
    TContexteListesRessources ContexteTable() override
    {
        TContexteListesRessources c;
        c.Base = &Base();
        c.Rubriques = &Deployees;
        c.CopieUtilisateurExiste = [this](uint32_t ACopie) { return !CopiesDisparues.count(ACopie); };
        c.CopieGroupeExiste = [this](uint32_t ACopie) { return !CopiesDisparues.count(ACopie); };
        return c;
    }
    TypeColonneProf ColonneTri() override { return Tri; }
    void DefinirColonneTri(TypeColonneProf AColonne) override { Tri = AColonne; }
    int32_t ApportParDefaut() override { return 1800; }
    bool Droit(TypeDroitListeProfesseur ADroit) override { return Droits[ADroit]; }
    bool ActivationCFA() override { return CFA; }
    QString IdentifiantAffichage(int32_t ANiveau) override { return ANiveau == 2 ? Affichage : QString(); }
    void SignalerSemainesARafraichir() override { ++SemainesARafraichir; }
    std::vector<std::pair<uint32_t, QString>> FamillesDeProfesseurs() override
    {
        if (Statut == 0)
            return {};
        return {{B.Base->XiFamille()->Get(Statut).Ident, QStringLiteral("Statut")}};
    }
    QString TexteCalculOccupation() override { return QStringLiteral("calcul"); }
    TTextesPeriodeCFA TextesPeriodeCFA(uint32_t AProf) override
    {
        ++CalculsCFA;
        return {QStringLiteral("T1-%1").arg(AProf), QStringLiteral("T2"), QStringLiteral("T2R"), QStringLiteral("T3")};
    }
    void OublierTextesPeriodeCFA() override { ++OublisCFA; }
    QString NomFamilleCourante() override { return Statut ? QStringLiteral("Statut") : QString(); }
    TypeDomaine DomainePresence(uint32_t) override { return Presence; }
    TypeDomaine DomaineIndisponibiliteTotale(uint32_t) override { return Indisponibilite; }
    QString TexteSemainePresence(uint32_t AProfesseur, uint32_t ASemaine) override
    {
        return QStringLiteral("semaine %1 de %2").arg(ASemaine).arg(AProfesseur);
    }
    QString NomProfesseurSelonLibelles(uint32_t AProf) override { return Lire(AProf).Nom; }
    TCatalogueColonnes* Catalogue() override { return AvecCatalogue ? &Catalogue_ : nullptr; }
    int32_t ClasseResolution() override { return 0; }
    TStatutOu<uint32_t> CreerProfesseur(const QString& ACode, const QString& ANom, const QString& APrenom,
                                        int32_t AApport) override
    {
        Creations << QStringLiteral("%1|%2|%3|%4").arg(ACode, ANom, APrenom).arg(AApport);
        if (RefuserCreation)
            return TStatutOu<uint32_t>::Echec(RaisonRefus);
        return Prof(ANom, APrenom);
    }
    bool CurseurSurGrilleDeLaSelection() override { return SurGrille; }
    bool DeposerSurGrille(uint32_t ARessource) override
    {
        Deposees.push_back(ARessource);
        return true;
    }
    bool SupprimerProfesseurs(const std::vector<uint32_t>& ARelations) override
    {
        Suppressions.insert(Suppressions.end(), ARelations.begin(), ARelations.end());
        return false;
    }
    void ChoisirFamille(const QPoint&) override { ++PopUps; }
    void ChoisirOccupation(const QPoint&) override { ++PopUps; }
    void PersonnaliserColonnes(TSXSkinListe&) override { ++Personnalisations; }

    TBaseEssaiVide B;
    TMondeColonnesProfesseurEssai Commun{B.Base};
    TEnveloppesEspion Espion;
    TRubriquesDeployeesEnMemoire Deployees;
    TDialoguesColonnesRessource DialoguesEssai;
    TCatalogueColonnes Catalogue_;
    bool AvecCatalogue = true;
    uint32_t Statut = 0, Titulaires = 0, Vacataires = 0;
    uint32_t Dupont = 0, Martin = 0, Petit = 0;

    TypeColonneProf Tri = TypeColonneProf::ColProfNom;
    // The host's settings of the list, under the names the tests use.
    bool& ParCumul = this->Cumuls[TypeGenreFamilles::GF_Professeurs];
    uint32_t& IdentCumul = this->FamillesCumul[TypeGenreFamilles::GF_Professeurs];
    uint32_t& RangFamille = this->RangsFamille[TypeGenreFamilles::GF_Professeurs] = 1;
    bool CFA = false;
    std::map<TypeDroitListeProfesseur, bool> Droits{{TypeDroitListeProfesseur::Creation, true},
                                                    {TypeDroitListeProfesseur::Modification, true},
                                                    {TypeDroitListeProfesseur::Suppression, true},
                                                    {TypeDroitListeProfesseur::OccupationConsultation, true},
                                                    {TypeDroitListeProfesseur::AdministrateurProfil, false}};
    QString Affichage = QStringLiteral("LISTE");
    bool RefuserCreation = false;
    QString RaisonRefus = QStringLiteral("Refus du service d'essai");
    std::set<uint32_t> CopiesDisparues;
    // Every teacher's weeks of the presence strip.
    TypeDomaine Presence, Indisponibilite;

    int SemainesARafraichir = 0;
    int CalculsCFA = 0;
    int OublisCFA = 0;
    int PopUps = 0;
    int Personnalisations = 0;
    QStringList Creations;
    std::vector<uint32_t> Suppressions;
    // The pointer over a grid, and the resources dropped on it.
    bool SurGrille = false;
    std::vector<uint32_t> Deposees;
};

} // namespace orv::test

#pragma once
// For the tests of the teacher list screen: a world over a small base built in code, the common
// columns' scripted world and the wrappers' spy, a column catalogue in memory, and notes of the
// refreshes, creations, deletions and pop-ups.
//
// The base: the family "Statut" of teachers, sub-families "Titulaires" and "Vacataires";
// Dupont Anne (Titulaires), Martin Paul (Vacataires), Petit Léa (none).

#include "platform/rtl/Statut.h"
#include "screens/listes/fiche/testing/MondeListeRessourceEssai.h"
#include "screens/listes/professeurs/MondeListeProfesseur.h"

#include <set>

namespace orv::test {

// The common columns' world reading the records of the base, the messages' titles noted.
class TMondeColonnesProfesseurEssai : public TMondeColonnesLectureEssai<TBaseXiOV>
{
public:
    TMondeColonnesProfesseurEssai(TBaseXiOV*& ABase, TypeGenreRessource AGenre) : TMondeColonnesLectureEssai(ABase, AGenre) {}
    void Message(const QString& AMessage, const QString& ATitre) override
    {
        TMondeColonnesEssai::Message(AMessage, ATitre);
        Titres << ATitre;
    }
    QStringList Titres;
};

class TMondeListeProfesseurEssai
    : public TMondeListeRessourceEssai<IMondeListeProfesseur, TypeColonneProf, TypeDroitListeProfesseur,
                                       TypeGenreFamilles::GF_Professeurs, TypeGenreRessource::Professeur,
                                       TMondeColonnesProfesseurEssai>
{
public:
    // Without AProfesseurs the base has no teacher: a test makes its own over B.
    explicit TMondeListeProfesseurEssai(bool AAvecFamilles = true, bool AProfesseurs = true)
        : TMondeListeRessourceEssai(AAvecFamilles, QStringLiteral("Statut"), QStringLiteral("Titulaires"),
                                    QStringLiteral("Vacataires"))
    {
        Droits = {{TypeDroitListeProfesseur::Creation, true},
                  {TypeDroitListeProfesseur::Modification, true},
                  {TypeDroitListeProfesseur::Suppression, true},
                  {TypeDroitListeProfesseur::OccupationConsultation, true},
                  {TypeDroitListeProfesseur::AdministrateurProfil, false}};
        if (!AProfesseurs)
            return;
        Dupont = Prof(QStringLiteral("Dupont"), QStringLiteral("Anne"));
        Martin = Prof(QStringLiteral("Martin"), QStringLiteral("Paul"));
        Petit = Prof(QStringLiteral("Petit"), QStringLiteral("Léa"));
        if (AAvecFamilles) {
            Classer(Dupont, Titulaires);
            Classer(Martin, Vacataires);
        }
    }

    uint32_t Prof(const QString& ANom, const QString& APrenom) { return B.Professeur(ANom, APrenom); }

    // The copies of users and groups the test made disappear.
    TContexteListesRessources ContexteTable() override
    {
        TContexteListesRessources c = TMondeListeRessourceEssai::ContexteTable();
        c.CopieUtilisateurExiste = [this](uint32_t ACopie) { return !CopiesDisparues.count(ACopie); };
        c.CopieGroupeExiste = [this](uint32_t ACopie) { return !CopiesDisparues.count(ACopie); };
        return c;
    }
    int32_t ApportParDefaut() override { return 1800; }
    bool ActivationCFA() override { return CFA; }
    void SignalerSemainesARafraichir() override { ++SemainesARafraichir; }
    std::vector<std::pair<uint32_t, QString>> FamillesDeProfesseurs() override { return Familles(); }
    QString TexteCalculOccupation() override { return QStringLiteral("calcul"); }
    TTextesPeriodeCFA TextesPeriodeCFA(uint32_t AProf) override
    {
        ++CalculsCFA;
        return {QStringLiteral("T1-%1").arg(AProf), QStringLiteral("T2"), QStringLiteral("T2R"), QStringLiteral("T3")};
    }
    void OublierTextesPeriodeCFA() override { ++OublisCFA; }
    TypeDomaine DomainePresence(uint32_t) override { return Presence; }
    TypeDomaine DomaineIndisponibiliteTotale(uint32_t) override { return Indisponibilite; }
    QString TexteSemainePresence(uint32_t AProfesseur, uint32_t ASemaine) override
    {
        return QStringLiteral("semaine %1 de %2").arg(ASemaine).arg(AProfesseur);
    }
    QString NomProfesseurSelonLibelles(uint32_t AProf) override { return Lire(AProf).Nom; }
    TStatutOu<uint32_t> CreerProfesseur(const QString& ACode, const QString& ANom, const QString& APrenom,
                                        int32_t AApport) override
    {
        Creations << QStringLiteral("%1|%2|%3|%4").arg(ACode, ANom, APrenom).arg(AApport);
        if (RefuserCreation)
            return TStatutOu<uint32_t>::Echec(RaisonRefus);
        return Prof(ANom, APrenom);
    }
    bool SupprimerProfesseurs(const std::vector<uint32_t>& ARelations) override
    {
        Suppressions.insert(Suppressions.end(), ARelations.begin(), ARelations.end());
        return false;
    }

    uint32_t &Statut = Famille, &Titulaires = SousFamille1, &Vacataires = SousFamille2;
    uint32_t Dupont = 0, Martin = 0, Petit = 0;
    bool CFA = false;
    std::set<uint32_t> CopiesDisparues;

    int SemainesARafraichir = 0;
    int CalculsCFA = 0;
    int OublisCFA = 0;
};

} // namespace orv::test

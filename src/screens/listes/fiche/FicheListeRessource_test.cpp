// The resource list screen over each of its kinds (promotions, teachers, rooms, groups, students,
// subjects, parents),
// offscreen on the real list control, over each kind's world fake on a small base built in code
// (the students' over the student rows' own test world, the subjects' over their recording world). One table of kinds, the same checks for
// each, the kind saying how its fake names, creates, renames and deletes: the columns the catalogue shows and a row per resource, the
// creation row creating through the world, Delete asking once for the whole selection and the
// rows of what the world deleted leaving the list, the context menu holding the general items of
// the kind's groups only, and a name typed in a row's cell going to the world's services.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/ListeMenuContextuelItem.h"
#include "controls/menus/MenuContextuel.h"
#include "data/testing/LignesAfficheesEssai.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/listes/classes/InfoColonneOVListeClasse.h"
#include "screens/listes/classes/ecran/EcrListeClasse.h"
#include "screens/listes/classes/ecran/testing/MondeListeClasseEssai.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/testing/MondeFicheListeEtudiantsEssai.h"
#include "screens/listes/fiche/testing/EcranListeEssai.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/groupes/EcrListeGroupe.h"
#include "screens/listes/groupes/InfoColonneOVListeGroupe.h"
#include "screens/listes/groupes/testing/MondeListeGroupeEssai.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "screens/listes/matieres/ecran/InfoColonneOVListeMatiere.h"
#include "screens/listes/matieres/ecran/testing/MondeListeMatieresEssai.h"
#include "screens/listes/parents/EcrListeParents.h"
#include "screens/listes/parents/InfoColonneOVListeParents.h"
#include "screens/listes/parents/testing/MondeListeParentsEssai.h"
#include "screens/listes/personnes/AffichageListeParents.h"
#include "screens/listes/personnes/AffichageListeRegroupement.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/professeurs/testing/MondeListeProfesseurEssai.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "screens/listes/salles/AffichageListeSalle.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "screens/listes/salles/ecran/InfoColonneOVListeSalle.h"
#include "screens/listes/salles/testing/MondeListeSalleEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/Responsable.h"
#include "users/parametres/InfosListes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <set>
#include <vector>

namespace orv {
namespace {

// The deletion service of a world: one question for what it is handed, then, when the user says
// yes, the relations and their resources out of the base (or the kind's own removal).
struct TSuppressionEssai
{
    bool Oui = true;
    int Questions = 0;
    std::vector<std::vector<uint32_t>> Demandes;

    bool Demander(const std::vector<uint32_t>& ANumeros)
    {
        ++Questions;
        Demandes.push_back(ANumeros);
        return Oui;
    }
    bool Supprimer(TBaseXiOV& ABase, const std::vector<uint32_t>& ARelations)
    {
        if (!Demander(ARelations))
            return false;
        for (uint32_t r : ARelations) {
            const uint32_t ressource = ABase.XiRelationRessources()->Get(r).NumeroRessource2;
            for (uint32_t f : ABase.XiRelationFamille()->NumerosArticles())
                if (ABase.XiRelationFamille()->Get(f).NumeroElement == ressource)
                    ABase.XiRelationFamille()->DetruireCS(f);
            ABase.XiRelationRessources()->DetruireCS(r);
            ABase.XiRessource()->DetruireCS(ressource);
        }
        return true;
    }
};

// The kinds' fakes with that deletion, and a promotion creation that creates.
class TPromotionsEssai : public test::TMondeListeClasseEssai
{
public:
    bool SupprimerRessourcesAvecConfirmation(const std::vector<uint32_t>& ARelations, bool& AConfirme) override
    {
        AConfirme = Suppression.Oui;
        return Suppression.Supprimer(*B.Base, ARelations);
    }
    TStatutOu<uint32_t> CreerPromotion(const QString&, const QString& ANom) override
    {
        Creations << ANom;
        return Promotion(ANom);
    }
    TSuppressionEssai Suppression;
    QStringList Creations;
};

class TProfesseursEssai : public test::TMondeListeProfesseurEssai
{
public:
    bool SupprimerProfesseurs(const std::vector<uint32_t>& ARelations) override
    {
        return Suppression.Supprimer(*B.Base, ARelations);
    }
    TSuppressionEssai Suppression;
};

class TSallesEssai : public test::TMondeListeSalleEssai
{
public:
    bool SupprimerSalles(const std::vector<uint32_t>& ARelations) override { return Suppression.Supprimer(*B.Base, ARelations); }
    TSuppressionEssai Suppression;
};

// Two groups without components beside the group of two TD parts, so that two may go at once.
class TGroupesEssai : public test::TMondeListeGroupeEssai
{
public:
    TGroupesEssai() { Arts = Groupe(QStringLiteral("Arts")); }
    bool SupprimerGroupes(const std::vector<uint32_t>& ARelations) override { return Suppression.Supprimer(*B.Base, ARelations); }
    TSuppressionEssai Suppression;
    uint32_t Arts = 0;
};

// Three students, one without a class; the deletion asked once.
class TElevesEssai : public test::TMondeFicheListeEtudiantsEssai
{
public:
    TElevesEssai()
    {
        Dupont = L.AjouterEleve(QStringLiteral("Dupont"), QStringLiteral("Léa"));
        Martin = L.AjouterEleve(QStringLiteral("Martin"), QStringLiteral("Paul"));
        Petit = L.AjouterEleve(QStringLiteral("Petit"), QStringLiteral("Zoé"));
        L.Eleves[Petit].Classes = 0;
    }
    bool SupprimerEleves(const std::vector<uint32_t>& AEleves) override
    {
        return Suppression.Demander(AEleves) && test::TMondeFicheListeEtudiantsEssai::SupprimerEleves(AEleves);
    }
    TSuppressionEssai Suppression;
    uint32_t Dupont = 0, Martin = 0, Petit = 0;
};

// Three subjects; an optional code, so that the name alone creates; the deletion asked once and
// done in the base; the renamings noted as the resource kinds' spy says them.
class TMatieresEssai : public test::TMondeListeMatieresEssai
{
public:
    TMatieresEssai()
    {
        CodeFacultatif = true;
        Algebre = Matiere(QStringLiteral("Algèbre"), QStringLiteral("ALG"));
        Chimie = Matiere(QStringLiteral("Chimie"), QStringLiteral("CHI"));
        Optique = Matiere(QStringLiteral("Optique"), QStringLiteral("OPT"));
    }
    uint32_t Matiere(const QString& ALibelle, const QString& ACode)
    {
        TypeMatiere m;
        F.Base->XiMatiere()->InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.CodeMatiere = ACode;
        const uint32_t n = F.Base->XiMatiere()->CreerCS(m);
        P.MarquerExtrait(TypeEnsembleExtraits::Matieres, n, true);
        return n;
    }
    bool SupprimerMatieres(const std::vector<uint32_t>& AMatieres) override
    {
        if (!Suppression.Demander(AMatieres))
            return false;
        for (uint32_t m : AMatieres)
            F.Base->XiMatiere()->DetruireCS(m);
        return true;
    }
    bool ModifierTexte(uint32_t AMatiere, TypeChampMatiere AChamp, const QString& AValeur) override
    {
        if (AChamp == TypeChampMatiere::Libelle)
            Renommages << QStringLiteral("Nom %1 %2").arg(AMatiere).arg(AValeur);
        return test::TMondeListeMatieresEssai::ModifierTexte(AMatiere, AChamp, AValeur);
    }
    TSuppressionEssai Suppression;
    QStringList Renommages;
    uint32_t Algebre = 0, Chimie = 0, Optique = 0;
};

// Three extracted parents and one the user did not extract; the deletion asked once and done in
// the base.
class TParentsEssai : public test::TMondeListeParentsEssai
{
public:
    TParentsEssai()
    {
        Martin = Parent(QStringLiteral("Martin"));
        Bernard = Parent(QStringLiteral("Bernard"));
        Durand = Parent(QStringLiteral("Durand"));
        (void)Parent(QStringLiteral("Petit"), false);
    }
    void SupprimerParents(const std::vector<uint32_t>& AParents) override
    {
        if (Suppression.Demander(AParents))
            for (uint32_t p : AParents)
                B.Base->XiResponsable()->DetruireCS(p);
    }
    TSuppressionEssai Suppression;
    uint32_t Martin = 0, Bernard = 0, Durand = 0;
};

// The names of the creations a fake noted, each the second field of its note.
QStringList NomsCrees(const QStringList& ACreations, QChar ASeparateur)
{
    QStringList r;
    for (const QString& c : ACreations)
        r << c.section(ASeparateur, 1, 1);
    return r;
}

// The resource kinds' fakes over a base: a resource's name, its row's relation, whether it is
// still there, the texts typed in a cell scripted through the common columns' world, and the
// renamings the service wrappers' spy heard.
template <class TMonde>
struct TKindBase
{
    static constexpr bool TextesComplets = false;
    static QString NomDe(TMonde& AM, uint32_t ARessource) { return AM.B.Base->XiRessource()->Get(ARessource).Nom; }
    static uint32_t Publie(TMonde& AM, uint32_t ARessource)
    {
        return AM.B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(ARessource, ARessource);
    }
    static bool Existe(TMonde& AM, uint32_t ARessource) { return AM.B.Base->XiRessource()->Existe(ARessource); }
    template <class TCol>
    static void Scripter(TMonde& AM, TCol, const QString& ATexte, bool ACreation)
    {
        AM.Commun.Creation = ACreation;
        AM.Commun.Texte = ATexte;
    }
    static void FinScript(TMonde& AM) { AM.Commun.Creation = false; }
    static int Bips(TMonde& AM) { return AM.Commun.Bips; }
    static QStringList Renommages(TMonde& AM) { return AM.Espion.Appels; }
};

// What the table gives of each kind: its screen, kind and fake, the columns the catalogue is set
// to show, the names of its rows as the fake's base lists them, the resources the cases work on,
// and the name a row shows.
struct TKindPromotions : TKindBase<TPromotionsEssai>
{
    using F = TFicheListeClasse;
    using G = TGenreListeClasse;
    using M = TPromotionsEssai;
    using CC = TypeColonneClasse;
    static std::vector<CC> Montrees() { return {CC::ColClasseCode, CC::ColClasseNom, CC::ColClasseFamille, CC::ColClasseEffectif}; }
    static QStringList Lignes() { return {"4C", "5B", "6A", "6A TD1", "6A TD2"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.Classe4C, AM.Classe5B}; }
    static uint32_t ARenommer(M& AM) { return AM.Classe5B; }
    static QString Nom(const G::TLigne& L) { return L.Nom; }
    static QStringList CreationsFaites(M& AM) { return AM.Creations; }
};

struct TKindProfesseurs : TKindBase<TProfesseursEssai>
{
    using F = TFicheListeProfesseur;
    using G = TGenreListeProfesseur;
    using M = TProfesseursEssai;
    using CP = TypeColonneProf;
    // The first name hidden, so that the name alone creates.
    static std::vector<CP> Montrees() { return {CP::ColProfCode, CP::ColProfNom, CP::ColProfFamille, CP::ColProfEmail}; }
    static QStringList Lignes() { return {"Dupont", "Martin", "Petit"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.Martin, AM.Petit}; }
    static uint32_t ARenommer(M& AM) { return AM.Dupont; }
    static QString Nom(const G::TLigne& L) { return L.Professeur.Nom; }
    static QStringList CreationsFaites(M& AM) { return NomsCrees(AM.Creations, QLatin1Char('|')); }
};

struct TKindSalles : TKindBase<TSallesEssai>
{
    using F = TFicheListeSalle;
    using G = TGenreListeSalle;
    using M = TSallesEssai;
    using CS = TypeColonneSalle;
    static std::vector<CS> Montrees() { return {CS::ColSalleCode, CS::ColSalleNom, CS::ColSalleFamille, CS::ColSalleEff}; }
    static QStringList Lignes() { return {"A101", "B202", "C303", "Labo", "Labo 1", "Labo 2"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.A101, AM.C303}; }
    static uint32_t ARenommer(M& AM) { return AM.B202; }
    static QString Nom(const G::TLigne& L) { return L.Salle.Nom; }
    static QStringList CreationsFaites(M& AM) { return NomsCrees(AM.Creations, QLatin1Char(' ')); }
};

// The groups' rows: each group, its components after it while it is unfolded.
struct TKindGroupes : TKindBase<TGroupesEssai>
{
    using F = TFicheListeGroupe;
    using G = TGenreListeGroupe;
    using M = TGroupesEssai;
    using CG = TypeColonneGroupe;
    static std::vector<CG> Montrees() { return {CG::ColGroupeCode, CG::ColGroupeNom, CG::ColGroupeEffSaisi}; }
    static QStringList Lignes() { return {"Arts", "Sciences", "6A1", "6A2", "Vide"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.Arts, AM.Vide}; }
    static uint32_t ARenommer(M& AM) { return AM.Vide; }
    static QString Nom(const G::TLigne& L) { return L.Ressource.Nom; }
    static QStringList CreationsFaites(M& AM) { return NomsCrees(AM.Creations, QLatin1Char(' ')); }
};

// The students: their own numbers published, the name typed over the host's scripted input and the
// creation row's four steps (name, first name, birth date, sex), the service's journal of calls.
struct TKindEleves
{
    using F = TFicheListeEtudiants;
    using G = TGenreListeEleve;
    using M = TElevesEssai;
    using CE = TypeColonneEleve;
    static constexpr bool TextesComplets = true;
    static std::vector<CE> Montrees() { return {CE::ColEleveNom, CE::ColElevePrenom, CE::ColEleveNaissance, CE::ColEleveSexe}; }
    static QStringList Lignes() { return {"Dupont", "Martin", "Petit"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.Martin, AM.Petit}; }
    static uint32_t ARenommer(M& AM) { return AM.Dupont; }
    static QString Nom(const G::TLigne& L) { return L.Affiche().Etudiant.Nom; }
    static std::vector<std::pair<CE, QString>> EtapesCreation(const QString& ANom)
    {
        return {{CE::ColEleveNom, ANom}, {CE::ColElevePrenom, QStringLiteral("Léo")}, {CE::ColEleveNaissance, QString()},
                {CE::ColEleveSexe, QStringLiteral("f")}};
    }
    static QString NomDe(M& AM, uint32_t AEleve) { return AM.L.Eleves.at(AEleve).Eleve.Nom; }
    static uint32_t Publie(M&, uint32_t AEleve) { return AEleve; }
    static bool Existe(M& AM, uint32_t AEleve) { return AM.L.Eleves.count(AEleve) != 0; }
    static void Scripter(M& AM, CE AColonne, const QString& ATexte, bool)
    {
        if (AColonne == CE::ColEleveNaissance)
            AM.Dates = {TDateTime(38500.0)};
        else
            AM.Textes = {ATexte};
    }
    static void FinScript(M&) {}
    static int Bips(M& AM) { return AM.Bips; }
    // The service's "Creer(\"Zed\",\"Léo\",…)" as the name created.
    static QStringList CreationsFaites(M& AM)
    {
        QStringList r;
        for (const QString& l : AM.Service->Journal)
            if (l.startsWith(QLatin1String("Creer(")))
                r << l.section(QLatin1Char('"'), 1, 1);
        return r;
    }
    // The service's "ModifierNom(5,\"Nouveau nom\")" as the resource kinds' spy says it.
    static QStringList Renommages(M& AM)
    {
        QStringList r;
        for (const QString& l : AM.Service->Journal)
            if (l.startsWith(QLatin1String("ModifierNom(")))
                r << QStringLiteral("Nom %1 %2").arg(l.section(QLatin1Char('('), 1).section(QLatin1Char(','), 0, 0),
                                                     l.section(QLatin1Char('"'), 1, 1));
        return r;
    }
};

// The subjects: their own numbers published, the columns the world hides when it applies the
// settings, the name typed over the host's scripted input, the services' journal of creations.
struct TKindMatieres
{
    using F = TFichelisteMatiere;
    using G = TGenreListeMatiere;
    using M = TMatieresEssai;
    using CM = TypeColonneMatiere;
    static constexpr bool TextesComplets = false;
    static std::vector<CM> Montrees() { return {CM::ColMatiereCode, CM::ColMatiereLibelle, CM::ColMatiereFamille}; }
    static void Montrer(M& AM, const std::vector<CM>& AColonnes)
    {
        for (int32_t c = 1; c < NombreColonnesMatiere; ++c)
            if (std::find(AColonnes.begin(), AColonnes.end(), CM(c)) == AColonnes.end())
                AM.Cachees << G::NomColonne(CM(c));
    }
    static QStringList Lignes() { return {"Algèbre", "Chimie", "Optique"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.Algebre, AM.Optique}; }
    static uint32_t ARenommer(M& AM) { return AM.Chimie; }
    static QString Nom(const G::TLigne& L) { return L.Matiere.Libelle; }
    static QString NomDe(M& AM, uint32_t AMatiere) { return AM.F.Base->XiMatiere()->Get(AMatiere).Libelle; }
    static uint32_t Publie(M&, uint32_t AMatiere) { return AMatiere; }
    static bool Existe(M& AM, uint32_t AMatiere) { return AM.F.Base->XiMatiere()->Existe(AMatiere); }
    static void Scripter(M& AM, CM, const QString& ATexte, bool) { AM.Saisies = {ATexte}; }
    static void FinScript(M&) {}
    static int Bips(M& AM) { return AM.Bips; }
    // The service's "Creer:code|name" as the name created.
    static QStringList CreationsFaites(M& AM)
    {
        QStringList r;
        for (const QString& l : AM.Journal)
            if (l.startsWith(QLatin1String("Creer:")))
                r << l.section(QLatin1Char('|'), 1);
        return r;
    }
    static QStringList Renommages(M& AM) { return AM.Renommages; }
};

// The parents: their own numbers published, read-only cells and no creation row.
struct TKindParents
{
    using F = TFicheListeParents;
    using G = TGenreListeParent;
    using M = TParentsEssai;
    using CP = TypeColonneParents;
    static constexpr bool TextesComplets = false;
    static constexpr bool Editable = false;
    static std::vector<CP> Montrees() { return {CP::ColParentsCivilite, CP::ColParentsNom, CP::ColParentsPrenom, CP::ColParentsVille}; }
    static QStringList Lignes() { return {"Bernard", "Durand", "Martin"}; }
    static std::vector<uint32_t> ASupprimer(M& AM) { return {AM.Bernard, AM.Martin}; }
    static uint32_t ARenommer(M& AM) { return AM.Durand; }
    static QString Nom(const G::TLigne& L) { return L.Parent.Nom; }
    static QString NomDe(M& AM, uint32_t AParent) { return AM.B.Base->XiResponsable()->Get(AParent).Nom; }
    static uint32_t Publie(M&, uint32_t AParent) { return AParent; }
    static bool Existe(M& AM, uint32_t AParent) { return AM.B.Base->XiResponsable()->Existe(AParent); }
    static void Scripter(M& AM, CP, const QString& ATexte, bool) { AM.TexteSaisi = ATexte; }
    static void FinScript(M& AM) { AM.TexteSaisi = QString(); }
    static int Bips(M& AM) { return AM.Bips; }
    static QStringList CreationsFaites(M&) { return {}; }
    static QStringList Renommages(M& AM) { return AM.NombreSaisies == 0 ? QStringList() : QStringList{QStringLiteral("Saisie")}; }
};

// Whether the kind's cells are edited in place (and so its creation row offered).
template <class K>
constexpr bool Editable()
{
    if constexpr (requires { K::Editable; })
        return K::Editable;
    else
        return true;
}

// The resource kinds type their name alone on the creation row.
template <class K, class TCol>
std::vector<std::pair<TCol, QString>> EtapesCreation(const QString& ANom)
{
    if constexpr (requires { K::EtapesCreation(ANom); })
        return K::EtapesCreation(ANom);
    else
        return {{K::G::Colonnes.Nom, ANom}};
}

template <class K>
class ListeRessourceParGenre : public ::testing::Test
{
protected:
    using F = typename K::F;
    using G = typename K::G;
    using TCol = typename G::TCol;

    ListeRessourceParGenre()
    {
        ReinitialiserInfosListes();
        DefinirMenuContextuelGeneral(nullptr);
        // The kinds whose world applies the settings are told; the others' catalogue is set.
        if constexpr (requires { K::Montrer(M, K::Montrees()); }) {
            K::Montrer(M, K::Montrees());
        } else {
            for (size_t c = 1; c < TColonnesListe<TCol>::Nombre; ++c) {
                const bool montree = Contient(K::Montrees(), TCol(c));
                M.Catalogue_.ModifierAttributsColonne(G::Noms.EnumereListe, G::NomColonne(TCol(c)),
                                                      TypeAttributsColonne({TypeAttributColonne::ColVisible}), montree);
            }
        }
        EXPECT_TRUE(Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")},
                                         {QStringLiteral("SupConstArticleNExistePlus"), QStringLiteral("N'existe plus")}}));
    }
    ~ListeRessourceParGenre() override
    {
        Ecran.reset();
        DefinirMenuContextuelGeneral(nullptr);
        ReinitialiserInfosListes();
    }

    static bool Contient(const std::vector<TCol>& AColonnes, TCol AColonne)
    {
        return std::find(AColonnes.begin(), AColonnes.end(), AColonne) != AColonnes.end();
    }
    F* Creer()
    {
        Ecran.reset();
        Ecran = test::MontrerEcranListe<F>(M, QRect(0, 0, 1200, 400));
        Ecran->ActualiserListe();
        QApplication::processEvents();
        return Ecran.get();
    }
    auto& Table() { return *Ecran->TableAffichage(); }
    TOzMStringList& Grille() { return *Ecran->Liste()->Liste(); }
    QStringList Lignes()
    {
        using TLigne = typename G::TLigne;
        return test::TextesDesLignes<TLigne>(Table(), Table().NombreArticlesVisibles(), K::TextesComplets,
                                             [](const TLigne& L) {
                                                 return L.FNiveauCumul == NiveauEnteteRubrique ? QStringLiteral("[]")
                                                                                              : K::Nom(L);
                                             });
    }
    uint32_t RangDe(uint32_t ARessource)
    {
        return uint32_t(Lignes().indexOf(K::NomDe(M, ARessource)) + 1);
    }
    int32_t Colonne(TCol AGenre) { return test::ColonneDeListe(*Ecran, AGenre); }
    int32_t Ligne(uint32_t ARang) { return test::LigneDeRang(*Ecran, ARang); }
    std::vector<uint32_t> SelectionPubliee() const { return test::SelectionPublieeDe(G::Noms.Genre); }
    // What the list publishes of those resources: their rows' relations, or their own numbers.
    std::vector<uint32_t> Relations(const std::vector<uint32_t>& ARessources)
    {
        std::vector<uint32_t> r;
        for (uint32_t x : ARessources)
            r.push_back(K::Publie(M, x));
        return r;
    }
    std::vector<uint32_t> RelationsTriees(const std::vector<uint32_t>& ARessources)
    {
        std::vector<uint32_t> r = Relations(ARessources);
        std::sort(r.begin(), r.end());
        return r;
    }
    void Selectionner(const std::vector<uint32_t>& ARessources)
    {
        std::vector<uint32_t> rangs;
        for (uint32_t x : ARessources)
            rangs.push_back(RangDe(x));
        test::SelectionnerRangs(*Ecran, rangs);
    }
    // Validates the cell of that column on that grid row with the scripted text.
    void Saisir(TCol AGenre, int32_t ALigne, const QString& ATexte, bool ACreation)
    {
        const int32_t col = Colonne(AGenre);
        ASSERT_GE(col, 0);
        auto* colonne = Ecran->ColonneAffichee(col);
        Grille().ModeState = ACreation ? AvecCreation : 0;
        K::Scripter(M, AGenre, ATexte, ACreation);
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        bool continuer = true;
        colonne->AppliquerProcedureEdition(col, ALigne, touche, continuer);
        Grille().ModeState = 0;
        K::FinScript(M);
    }

    test::TTraductionsEssai Traductions;
    typename K::M M;
    Possede<F> Ecran;
};

using Genres = ::testing::Types<TKindPromotions, TKindProfesseurs, TKindSalles, TKindGroupes, TKindEleves, TKindMatieres,
                                TKindParents>;
TYPED_TEST_SUITE(ListeRessourceParGenre, Genres);

TYPED_TEST(ListeRessourceParGenre, LesColonnesDuCatalogueEtUneLigneParRessource)
{
    using K = TypeParam;
    using TCol = typename K::G::TCol;
    this->Creer();
    std::set<TCol> montrees;
    for (int32_t c = 0; c < this->Grille().ColCount(); ++c)
        if (auto* col = this->Ecran->ColonneAffichee(c))
            montrees.insert(col->Genre());
    const std::vector<TCol> attendues = K::Montrees();
    EXPECT_EQ(montrees, std::set<TCol>(attendues.begin(), attendues.end()));
    EXPECT_EQ(this->Lignes(), K::Lignes());
    if constexpr (K::G::Options.AvecLigneCreation)
        EXPECT_EQ(this->Grille().FixedRows(), 2) << "the titles and the creation row";
    else
        EXPECT_EQ(this->Grille().FixedRows(), 1) << "the titles alone";
    EXPECT_EQ(GenreListeCourante(), K::G::Noms.Genre);

    // A selection is published as the kind's relations (the students' own numbers).
    const std::vector<uint32_t> choisies = K::ASupprimer(this->M);
    this->Selectionner(choisies);
    std::vector<uint32_t> publiees = this->SelectionPubliee();
    std::vector<uint32_t> attenduesPubliees = this->Relations(choisies);
    std::sort(publiees.begin(), publiees.end());
    std::sort(attenduesPubliees.begin(), attenduesPubliees.end());
    EXPECT_EQ(publiees, attenduesPubliees);
}

TYPED_TEST(ListeRessourceParGenre, LaLigneDeCreationCreeParLeMonde)
{
    using K = TypeParam;
    using TCol = typename K::G::TCol;
    this->Creer();
    // A kind without the creation row offers no creation.
    if constexpr (!K::G::Options.AvecLigneCreation) {
        EXPECT_FALSE(this->Grille().OzMOptions() & AvecCreation);
        return;
    }
    for (const auto& [colonne, texte] : EtapesCreation<K, TCol>(QStringLiteral("Zed")))
        this->Saisir(colonne, this->Grille().FixedRows() - 1, texte, true);
    EXPECT_EQ(K::CreationsFaites(this->M), QStringList({"Zed"}));
    EXPECT_TRUE(this->Lignes().contains(QStringLiteral("Zed"))) << this->Lignes().join(' ').toStdString();
    EXPECT_EQ(K::Bips(this->M), 0);
}

// Delete on the list asks the world once for the whole selection; what it deleted leaves the
// list, a refusal leaves every row.
TYPED_TEST(ListeRessourceParGenre, SupprimerDemandeUneFoisEtPasseParLeService)
{
    using K = TypeParam;
    for (const bool oui : {false, true}) {
        this->M.Suppression = {};
        this->M.Suppression.Oui = oui;
        this->Creer();
        const std::vector<uint32_t> choisies = K::ASupprimer(this->M);
        QStringList restantes = K::Lignes();
        for (uint32_t x : choisies)
            if (oui)
                restantes.removeAll(K::NomDe(this->M, x));
        const std::vector<uint32_t> attendues = this->RelationsTriees(choisies);
        this->Selectionner(choisies);
        this->Grille().setFocus();
        QTest::keyClick(&this->Grille(), Qt::Key_Delete);
        EXPECT_EQ(this->M.Suppression.Questions, 1) << oui;
        ASSERT_EQ(this->M.Suppression.Demandes.size(), 1u) << oui;
        std::vector<uint32_t> demandees = this->M.Suppression.Demandes.front();
        std::sort(demandees.begin(), demandees.end());
        EXPECT_EQ(demandees, attendues) << oui;
        for (uint32_t x : choisies)
            EXPECT_EQ(K::Existe(this->M, x), !oui) << oui;
        EXPECT_EQ(this->Lignes(), restantes) << oui;
    }
}

// The context menu ends with the program's general items of the kind's groups, and no other.
TYPED_TEST(ListeRessourceParGenre, LeMenuTientLesEntreesGeneralesDuGenre)
{
    using K = TypeParam;
    TSingletonMenuContextuelOV general;
    std::vector<Possede<QAction>> actions;
    const std::vector<uint32_t> groupes{1, 2, 3, 4, 9, 11, 30, 34, 40, 48};
    general.SetOnRemplirListeItemsMenuGeneral([&](Possede<TListeMenuContextuelItem>& AListe) {
        AListe = FairePossede<TListeMenuContextuelItem>();
        for (uint32_t g : groupes) {
            actions.push_back(FairePossede<QAction>());
            AListe->Ajouter(actions.back().get(), g, 1, QStringLiteral("Groupe %1").arg(g));
        }
    });
    DefinirMenuContextuelGeneral(&general);
    this->Creer();
    this->Ecran->CreerDefautPopupListe();
    std::set<uint32_t> attendus;
    for (uint32_t g : K::G::GroupesMenuGeneral())
        attendus.insert(g);
    std::multiset<uint32_t> montres;
    TListeMenuContextuelItem& items = this->Ecran->Liste()->MenuContextuel()->ItemListe();
    for (int i = 0; i < items.Count(); ++i)
        montres.insert(items.Item(i).FGroupe);
    EXPECT_EQ(montres, std::multiset<uint32_t>(attendus.begin(), attendus.end()));
    this->Ecran.reset();
    DefinirMenuContextuelGeneral(nullptr);
}

// A name typed in a row's cell goes to the world's services for that row's resource.
TYPED_TEST(ListeRessourceParGenre, UnNomSaisiDansLaCellulePasseParLeMonde)
{
    using K = TypeParam;
    this->Creer();
    const uint32_t ressource = K::ARenommer(this->M);
    const uint32_t rang = this->RangDe(ressource);
    ASSERT_NE(rang, 0u);
    // A read-only kind refuses the edit and asks for no input.
    ASSERT_EQ(this->Ecran->ListeSurRequeteModification(this->Colonne(K::G::Colonnes.Nom), this->Ligne(rang)), Editable<K>());
    this->Saisir(K::G::Colonnes.Nom, this->Ligne(rang), QStringLiteral("Nouveau nom"), false);
    if constexpr (Editable<K>())
        EXPECT_EQ(K::Renommages(this->M), QStringList({QStringLiteral("Nom %1 Nouveau nom").arg(ressource)}));
    else
        EXPECT_TRUE(K::Renommages(this->M).isEmpty());
    EXPECT_TRUE(K::CreationsFaites(this->M).isEmpty());
}

} // namespace
} // namespace orv

// The teachers list print dialog over a small base: Dupont teaches more than his service,
// Martin exactly his, Petit has none; Dupont and Martin in the sub-family "Titulaires" of the
// family "Statut": the annual gap's colours, the columns offered by the occupation right and
// the apprenticeship-centre mode, the identity cells only from the presence display, the
// selection in its order without headings, the headings of a list shown by family totals, a
// printed page as a person sees it, the cells' texts and alignment as the teacher list's columns
// say them but where the paper sets them itself.

#include "screens/impression/listes/FicheImpEnseignantListe.h"

#include "business/familles/SelectionFamille.h"
#include "business/relations/AccesUtilisateur.h"
#include "business/testing/BaseEssaiRelations.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "controls/testing/SkinEssai.h"
#include "core/proprietes/Proprietes.h"
#include "domain/matieres/Famille.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionListeEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/impression/listes/GestionnaireColonnesEnseignantListe.h"
#include "screens/impression/listes/MondeImpressionProfesseurs.h"
#include "screens/impression/listes/testing/FicheImpListeEssai.h"
#include "screens/listes/professeurs/EcrListeProfesseur.h"
#include "screens/listes/professeurs/testing/MondeListeProfesseurEssai.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "users/parametres/InfosListes.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <variant>

namespace orv {

namespace {

using CP = TypeColonneProf;
using TDProf = TypeChoixDonneesImp;

class TMondeImpressionProfesseursEssai : public test::TServicesImpressionListeEssai<IMondeImpressionProfesseurs>
{
public:
    explicit TMondeImpressionProfesseursEssai(bool AAvecProfesseurs = true)
    {
        DroitsEssai.EnseignantsOccConsult = true;
        Contexte.Base = B.Base;
        Contexte.Rubriques = &Deployees;
        if (!AAvecProfesseurs)
            return;
        // Service and weighted occupation: 10 h a year against 12 h, 10 h and none.
        Dupont = Prof(QStringLiteral("Dupont"), QStringLiteral("DUP"), 1000, 720);
        Martin = Prof(QStringLiteral("Martin"), QStringLiteral("MAR"), 1000, 600);
        Petit = Prof(QStringLiteral("Petit"), QStringLiteral("PET"), 0, 0);
        TypeFamille f;
        B.Base->XiFamille()->InitialiserArticle(f);
        f.Nom = QStringLiteral("Statut");
        f.Genres = TypeGenresFamilles({TypeGenreFamilles::GF_Professeurs});
        Statut = B.Base->XiFamille()->CreerCS(f);
        TypeSousFamille sf;
        B.Base->XiSousFamille()->InitialiserArticle(sf);
        sf.NumeroFamille = Statut;
        sf.Nom = QStringLiteral("Titulaires");
        Titulaires = B.Base->XiSousFamille()->CreerCS(sf);
        for (uint32_t p : {Dupont, Martin}) {
            TypeRelationFamille r;
            r.NumeroElement = p;
            r.GenreFamille = TypeGenreFamilles::GF_Professeurs;
            r.NumeroSousFamille = Titulaires;
            r.NumeroFamille = Statut;
            B.Base->XiRelationFamille()->CreerCS(r);
        }
        for (uint32_t s : {uint32_t(0), Titulaires})
            Deployees.DefinirDeployee(s, true);
    }
    // A second sub-family of the family, over these teachers.
    uint32_t SousFamille(const QString& ANom, const std::vector<uint32_t>& AProfesseurs)
    {
        TypeSousFamille sf;
        B.Base->XiSousFamille()->InitialiserArticle(sf);
        sf.NumeroFamille = Statut;
        sf.Nom = ANom;
        const uint32_t n = B.Base->XiSousFamille()->CreerCS(sf);
        for (uint32_t p : AProfesseurs) {
            TypeRelationFamille r;
            r.NumeroElement = p;
            r.GenreFamille = TypeGenreFamilles::GF_Professeurs;
            r.NumeroSousFamille = n;
            r.NumeroFamille = Statut;
            B.Base->XiRelationFamille()->CreerCS(r);
        }
        Deployees.DefinirDeployee(n, true);
        return n;
    }
    uint32_t Relation(uint32_t AProfesseur) const
    {
        return B.Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(AProfesseur, AProfesseur);
    }
    uint32_t Prof(const QString& ANom, const QString& ACode, int32_t AService, int32_t AOccupationMinutes)
    {
        const uint32_t p = B.Ressource(TypeGenreRessource::Professeur, ANom);
        TypeRessource r = B.Base->XiRessource()->Get(p);
        r.Code = ACode;
        r.Email = ANom.toLower() + QStringLiteral("@lycee.fr");
        r.QuotiteService = AService;
        r.OccupationPondere1 = AOccupationMinutes;
        r.EstPublie = true;
        B.Base->XiRessource()->ModifierCS(p, r);
        B.Relier(p, p);
        return p;
    }
    void ParStatut()
    {
        ReglagesEssai.AfficherParCumul = true;
        ReglagesEssai.IdentFamillePourCumul = B.Base->XiFamille()->Get(Statut).Ident;
        ReglagesEssai.RangFamilleCourante = 1;
    }

    const TContexteListesRessources& ContexteTable() override { return Contexte; }
    TReglagesListeProfesseurs Reglages() override { return ReglagesEssai; }
    std::vector<uint32_t> ProfesseursSelectionnes() const override { return Selection; }
    std::vector<uint32_t> RelationsSelectionnees() const override { return Relations; }
    IPtr<ISelectionFamille> SelectionParFamille() const override { return ParFamille; }
    bool ModeCFA() override { return CFA; }
    TTextesPeriodeImpressionCFA TextesPeriodeCFA(uint32_t AProfesseur) override
    {
        ++PeriodesDemandees;
        return {QStringLiteral("T1-%1").arg(AProfesseur), QString(), QString(), QString()};
    }
    bool AffichagePresence() override { return Presence; }
    QString NomFamilleCourante() override { return QStringLiteral("Statut"); }
    // The teacher list on screen the print reads its cells through: a teacher list of its own
    // world, made when first asked (its columns say the texts of any teacher row).
    const TSXSkinListe* ListeEcran() override { return test::ListeEcranEssai(Ecran, MondeEcran); }

    // The teacher list's world on screen, without teachers of its own: the base is one for the
    // process.
    test::TMondeListeProfesseurEssai MondeEcran{false, false};
    test::TBaseEssaiVide& B = MondeEcran.B;
    TRubriquesDeployeesEnMemoire Deployees;
    TContexteListesRessources Contexte;
    TReglagesListeProfesseurs ReglagesEssai;
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Relations;
    IPtr<ISelectionFamille> ParFamille;
    bool CFA = false;
    bool Presence = false;
    int32_t PeriodesDemandees = 0;
    Possede<TFicheListeProfesseur> Ecran;
    uint32_t Dupont = 0, Martin = 0, Petit = 0, Statut = 0, Titulaires = 0;
};

struct FicheImpEnseignantListeEssai
    : test::TFicheImpListeEssai<TFicheImpEnseignantListe, TMondeImpressionProfesseursEssai>
{
    FicheImpEnseignantListeEssai()
        : TFicheImpListeEssai({QStringLiteral("PROFESSEURS"), QStringLiteral("LISTE")}, QStringLiteral("ImpEnseignantListe"))
    {
        AvecPremierePage = true;
    }
    void SetUp() override
    {
        // The teacher list on screen files its selection in the lists' infos.
        ReinitialiserInfosListes();
        TFicheImpListeEssai::SetUp();
        Traductions.Charger({{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("Sans rubrique")}});
        // Only these columns printed, in this order, each 30 mm wide.
        std::vector<std::pair<CP, uint32_t>> colonnes;
        for (CP c : {CP::ColProfNom, CP::ColProfCode, CP::ColProfEmail, CP::ColProfEcartAnnuel})
            colonnes.emplace_back(c, 300);
        test::ColonnesImprimees(Monde.Catalogue, TypeEnumereListe::ListeImpressionProf, colonnes, NomColonneProfesseur);
    }
    void TearDown() override
    {
        TFicheImpListeEssai::TearDown();
        Monde.Ecran.reset();
        ReinitialiserInfosListes();
    }

    // The text a row prints in a column with these options, read through the list on screen.
    QString Texte(const TypeImpressionProfesseur& ALigne, CP AColonne, const TOptionsLignesProfesseur& AOptions)
    {
        return TexteCelluleProfesseur(TTextesColonnesListeEcran<TypeAffichageListeProfesseur>(Monde.ListeEcran()), AOptions,
                                      ALigne, AColonne);
    }

    // The rows of "all" as the dialog gathers them, with these options.
    TTableImpressionProfesseur Lignes(const TOptionsLignesProfesseur& AOptions)
    {
        TTableImpressionProfesseur table;
        TEnsembleColonnesLignes visibles;
        for (CP c : {CP::ColProfNom, CP::ColProfCode, CP::ColProfEmail, CP::ColProfEcartAnnuel, CP::ColProfOccPond})
            visibles.Inclure(int32_t(c));
        RemplirTableImpressionProfesseur(table, Monde.Contexte, Monde.ReglagesEssai, AOptions, {}, TDProf::impTout, visibles);
        return table;
    }
    const TypeImpressionProfesseur* LigneDe(const TTableImpressionProfesseur& ATable, const QString& ANom) const
    {
        for (int32_t r = 1; r <= ATable.Nombre(); ++r)
            if (ATable.Ligne(r).Professeur.Professeur.Nom == ANom)
                return &ATable.Ligne(r);
        return nullptr;
    }
};

const QStringList KLignesProfs = {QStringLiteral("Titulaires"), QStringLiteral("Sans rubrique"), QStringLiteral("Dupont"),
                                  QStringLiteral("Martin"), QStringLiteral("Petit")};

} // namespace

TEST_F(FicheImpEnseignantListeEssai, LEcartAnnuelEnRougeEnVertOuEnNoir)
{
    TOptionsLignesProfesseur options;
    options.Occupation = true;
    const TTableImpressionProfesseur table = Lignes(options);
    const struct
    {
        const char* Nom;
        uint32_t Couleur;
    } cas[] = {
        {"Dupont", KCouleurEcartPositif}, // 12 h taught for a 10 h service
        {"Martin", KCouleurEcartNul},     // exactly his 10 h
        {"Petit", KCouleurEcartAutre},    // no service at all
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeImpressionProfesseur* l = LigneDe(table, QString::fromLatin1(c.Nom));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->ColorFontEcart, c.Couleur);
    }
    // Printed: Dupont's gap in red.
    Ouvrir();
    Apercu(TDProf::impTout);
    const TypeImpressionProfesseur* dupont = LigneDe(table, QStringLiteral("Dupont"));
    const QString ecart = Texte(*dupont, CP::ColProfEcartAnnuel, options);
    ASSERT_FALSE(ecart.isEmpty());
    bool rouge = false;
    for (const TOpTexte& t : Operations)
        if (t.Texte == ecart)
            rouge = t.Couleur == TColor(KCouleurEcartPositif);
    EXPECT_TRUE(rouge) << ecart.toStdString();
}

TEST_F(FicheImpEnseignantListeEssai, ColonnesOffertesParLeDroitEtLeModeCFA)
{
    const struct
    {
        bool Droit;
        bool CFA;
        CP Colonne;
        bool Offerte;
    } cas[] = {
        {false, false, CP::ColProfNom, true},           {false, false, CP::ColProfEmail, true},
        {false, false, CP::ColProfEcartAnnuel, false},  {false, false, CP::ColProfOccPeriode, false},
        {false, true, CP::ColProfMHJ, false},           {false, true, CP::ColProfT1Periode, false},
        {true, false, CP::ColProfEcartAnnuel, true},    {true, false, CP::ColProfApportAnnuel, true},
        {true, false, CP::ColProfT1Periode, false},     {true, true, CP::ColProfT1Periode, true},
        {true, true, CP::ColProfT3RealisePeriode, true}, {true, true, CP::ColProfNomComplet, false},
        {true, true, CP::ColProfPresents, false},       {true, true, CP::ColProfHSA, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomColonneProfesseur(c.Colonne).toStdString() + (c.Droit ? " avec le droit" : "") +
                     (c.CFA ? " en CFA" : ""));
        Monde.DroitsEssai.EnseignantsOccConsult = c.Droit;
        Monde.CFA = c.CFA;
        Ouvrir();
        ASSERT_NE(Fiche->Gestionnaire(), nullptr);
        EXPECT_EQ(Fiche->Gestionnaire()->Autorisee(NomColonneProfesseur(c.Colonne)), c.Offerte);
    }
}

TEST_F(FicheImpEnseignantListeEssai, LesCellulesDOccupationSelonLeDroitEtLAffichageDePresence)
{
    const struct
    {
        const char* Nom;
        bool Occupation;
        bool CFA;
        bool Presence;
        bool Email, Occupations, Periode;
    } cas[] = {
        {"liste avec le droit", true, false, false, true, true, false},
        {"liste sans le droit", false, true, false, true, false, false},
        {"liste en CFA", true, true, false, true, true, true},
        {"présence", true, true, true, false, false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.PeriodesDemandees = 0;
        TOptionsLignesProfesseur options;
        options.Occupation = c.Occupation;
        options.ModeCFA = c.CFA;
        options.Presence = c.Presence;
        options.TextesPeriode = [this](uint32_t AProfesseur) { return Monde.TextesPeriodeCFA(AProfesseur); };
        const TTableImpressionProfesseur table = Lignes(options);
        const TypeImpressionProfesseur* dupont = LigneDe(table, QStringLiteral("Dupont"));
        ASSERT_NE(dupont, nullptr);
        // The identity always.
        EXPECT_EQ(Texte(*dupont, CP::ColProfCode, options), QStringLiteral("DUP"));
        EXPECT_EQ(Texte(*dupont, CP::ColProfEmail, options).isEmpty(), !c.Email);
        EXPECT_EQ(Texte(*dupont, CP::ColProfOccPond, options).isEmpty(), !c.Occupations);
        EXPECT_EQ(Texte(*dupont, CP::ColProfEcartAnnuel, options).isEmpty(), !c.Occupations);
        EXPECT_EQ(Texte(*dupont, CP::ColProfT1Periode, options).isEmpty(), !c.Periode);
        EXPECT_EQ(Texte(*dupont, CP::ColProfPubliable, options) == QStringLiteral("X"), !c.Presence);
        EXPECT_EQ(Monde.PeriodesDemandees > 0, c.Periode);
    }
}

TEST_F(FicheImpEnseignantListeEssai, LaSelectionDansSonOrdreSansRubriqueToutAvecSesRubriques)
{
    Monde.ParStatut();
    Monde.Selection = {Monde.Petit, Monde.Dupont};
    Monde.Relations = {Monde.Relation(Monde.Petit), Monde.Relation(Monde.Dupont)};
    Ouvrir();
    EXPECT_EQ(Fiche->Decompte().GetDecompteChoix(TDProf::impSelection).Total(), 2u);
    EXPECT_EQ(Fiche->Decompte().GetDecompteChoix(TDProf::impTout).Total(), 3u);
    Apercu(TDProf::impSelection);
    // In the list's order: Dupont under Titulaires, Petit under the last heading.
    EXPECT_EQ(Parmi(KLignesProfs), (QStringList{QStringLiteral("Dupont"), QStringLiteral("Petit")}));
    Apercu(TDProf::impTout);
    EXPECT_EQ(Parmi(KLignesProfs), (QStringList{QStringLiteral("Titulaires"), QStringLiteral("Dupont"),
                                                     QStringLiteral("Martin"), QStringLiteral("Sans rubrique"),
                                                     QStringLiteral("Petit")}));
}

// Only a base without any teacher has nothing to print; teachers without a list row still open
// the dialog (the reference base's have none).
TEST(FicheImpEnseignantListe, RienAImprimerSeulementSansAucunEnseignant)
{
    for (bool avecProfesseurs : {false, true}) {
        SCOPED_TRACE(avecProfesseurs ? "avec enseignants" : "sans enseignant");
        TMondeImpressionProfesseursEssai monde(avecProfesseurs);
        TFicheImpEnseignantListe fiche(monde);
        EXPECT_EQ(fiche.StrAucuneDonnee().isEmpty(), avecProfesseurs);
    }
}

// A printed page with its family headings, the teachers' identity and the annual gap in its
// colours, as a person sees it.
TEST_F(FicheImpEnseignantListeEssai, PageImprimeeAvecRubriquesEtEcarts)
{
    Monde.ParStatut();
    Monde.DroitsEssai.EnseignantsOccConsult = true;
    Ouvrir();
    Apercu(TDProf::impTout);
    ASSERT_FALSE(PremierePage.isNull());
    EXPECT_TRUE(test::ComparerAvecReference(PremierePage, test::DossierReferencesEssai(), QStringLiteral("page-liste-enseignants")));
}

// Dupont is under Titulaires and Vacataires. Under family totals the rows selected under each
// heading print, a teacher selected under one heading only at his place there; by relations
// alone, or without family totals, a teacher prints from his first row.
TEST_F(FicheImpEnseignantListeEssai, SousLesCumulsLaSelectionSuitLesProfesseursSelectionnesParSousFamille)
{
    const uint32_t vacataires = Monde.SousFamille(QStringLiteral("Vacataires"), {Monde.Dupont});
    const uint32_t titulaires = Monde.Titulaires;
    struct Cas
    {
        const char* Nom;
        bool ParCumul;
        std::vector<std::pair<uint32_t, uint32_t>> ParFamille;
        QStringList Attendu;
    };
    const QString dupont = QStringLiteral("Dupont"), martin = QStringLiteral("Martin");
    const std::vector<Cas> cas = {
        {"Dupont under Vacataires only", true, {{vacataires, Monde.Dupont}, {titulaires, Monde.Martin}}, {martin, dupont}},
        {"Dupont under both", true, {{titulaires, Monde.Dupont}, {vacataires, Monde.Dupont}, {titulaires, Monde.Martin}},
         {dupont, martin, dupont}},
        {"no family selection: the first rows of the relations", true, {}, {dupont, martin}},
        {"without family totals", false, {{vacataires, Monde.Dupont}, {titulaires, Monde.Martin}}, {dupont, martin}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Monde.ReglagesEssai = {};
        if (c.ParCumul) {
            Monde.ParStatut();
        }
        Monde.Selection = {Monde.Martin, Monde.Dupont};
        Monde.Relations = {Monde.Relation(Monde.Martin), Monde.Relation(Monde.Dupont)};
        Monde.ParFamille = CreerSelectionFamille();
        for (const auto& [rubrique, professeur] : c.ParFamille)
            Monde.ParFamille->AjouterUnArticleALaRubrique(rubrique, professeur);
        Ouvrir();
        Apercu(TDProf::impSelection);
        QStringList imprimes;
        for (const TOpTexte& t : Operations)
            if (t.Texte == dupont || t.Texte == martin || t.Texte == QStringLiteral("Titulaires") ||
                t.Texte == QStringLiteral("Vacataires"))
                imprimes << t.Texte;
        EXPECT_EQ(imprimes, c.Attendu) << imprimes.join(u'|').toStdString();
    }
}

// In black and white every cell prints the text the teacher list's columns say for it, where
// the list (the published mark centred, the weighted occupation at the right, the
// subjects the list paints in colour as their names), but for what the paper sets itself: the
// weighting at the left though the list right-aligns it, and the period figures of the print's
// own world though the list's world says others (its T2 is "T2", the print's none). Dupont is
// published and teaches Maths.
TEST_F(FicheImpEnseignantListeEssai, LesCellulesImprimentLesTextesDeLaListeSaufCeQueLePapierFixe)
{
    Monde.CFA = true;
    Monde.MondeEcran.CFA = true;
    const struct
    {
        CP Colonne;
        // The text on Dupont's line (empty: the one the list's column says).
        QString Texte;
        TPlace Ou;
    } cas[] = {
        {CP::ColProfPubliable, QStringLiteral("X"), TPlace::Centre},
        {CP::ColProfPond, QString(), TPlace::Gauche},
        {CP::ColProfOccPond, QString(), TPlace::Droite},
        {CP::ColProfT1Periode, QStringLiteral("T1-%1").arg(Monde.Dupont), TPlace::Droite},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(NomColonneProfesseur(c.Colonne).toStdString());
        test::ColonnesImprimees<CP>(Monde.Catalogue, TypeEnumereListe::ListeImpressionProf,
                                    {{CP::ColProfNom, 400}, {c.Colonne, 200}}, NomColonneProfesseur);
        Ouvrir();
        Apercu(TDProf::impTout, true);
        // What the list's column says for Dupont's row, unless the case names the paper's own.
        TOptionsLignesProfesseur options;
        options.Occupation = true;
        const TTableImpressionProfesseur table = Lignes(options);
        const QString attendu =
            !c.Texte.isEmpty() ? c.Texte : Texte(*LigneDe(table, QStringLiteral("Dupont")), c.Colonne, options);
        ASSERT_FALSE(attendu.isEmpty());
        // Where it stands in its 20 mm cell after the 40 mm name cell.
        EXPECT_EQ(PlaceSurLaLigne(QStringLiteral("Dupont"), attendu, 400, 200), c.Ou) << attendu.toStdString();
    }
    // The list's world's own second period figure is not printed: the print's world has none.
    test::ColonnesImprimees<CP>(Monde.Catalogue, TypeEnumereListe::ListeImpressionProf,
                                {{CP::ColProfNom, 400}, {CP::ColProfT2ThPeriode, 200}}, NomColonneProfesseur);
    Ouvrir();
    Apercu(TDProf::impTout, true);
    EXPECT_EQ(Operation(QStringLiteral("T2")), nullptr);
}

} // namespace orv

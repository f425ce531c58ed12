// The hour-count exports over services computed on a small base: the lines the display shows in
// its order, the taught hours with holidays apart or together, a teacher's gaps to his
// contribution over the year and over the display period, zero hours written or left empty, the
// family of a line without sub-family, two teachers joined by the list separator, the fields of
// the display's columns and the dialogs' rows, and nothing away from the display.

#include "exchange/genres/affichages/ExportDecompteHoraire.h"

#include "domain/matieres/Famille.h"
#include "exchange/genres/affichages/AffichagesExportes.h"
#include "exchange/genres/affichages/Module.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/services/calcul/TextesServices.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "screens/services/testing/BaseServicesEssai.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreService;

// The services display as the export dialog's world hands it: nothing else shown.
class AffichageServicesEssai : public IAffichagesExportes
{
public:
    // The pointer is kept, not copied, so the display must outlive this object.
    explicit AffichageServicesEssai(const TAffichageServicesExporte* AServices) : FServices(AServices) {}
    IAffichageInfosAbsenceEleve* AbsencesEcran() const override { return nullptr; }
    IMondeListeAbsenceEleve* ListeAbsences() const override { return nullptr; }
    IFicheAppelsNonFaits* AppelsNonFaits() const override { return nullptr; }
    IFicheListeCoursManques* CoursManques() const override { return nullptr; }
    const IParametresUtilisateurClient* ParametresClient() const override { return nullptr; }
    const TAffichageServicesExporte* Services() const override { return FServices; }
    ICoursDeRessource* CoursDeRessource() const override { return nullptr; }
    const TParametresUtilisateur* Parametres() const override { return nullptr; }

private:
    const TAffichageServicesExporte* FServices;
};

// Fixture for the export tests: a test adds courses to the small base, calls Affichage to compute
// the services table for one genre, then compares what Lignes exports with the rows the model
// shows. Affichage reads the courses and settings at that moment, so a test that adds a course
// must do so before calling it. Rang links the two sides by giving the place in the exported lines
// of a row picked in the model.
class ExportDecompteHoraire : public test::BaseServicesEssai
{
protected:
    void SetUp() override
    {
        BaseServicesEssai::SetUp();
        InitialiserModule_exchange_genres_affichages();
    }
    void TearDown() override
    {
        EnregistrerTypesAffichages();
        BaseServicesEssai::TearDown();
    }

    // The display of the genre computed, with the columns its list shows (none: all).
    TAffichageServicesExporte& Affichage(G AGenre, QStringList AColonnes = {})
    {
        // The genre is chosen before the computation, so that the table is built for it.
        Modele.GenreServiceCourant = AGenre;
        EXPECT_TRUE(Calculer());
        // The order of the three steps matters: Textes is built on Contexte_, and Services on
        // Textes. A later call rebuilds all three in place, so a reference kept from an earlier
        // call no longer gives the earlier display.
        Contexte_.emplace(TContexteTextesServices{*F.Base, *Parametres, Ordre, {}, {}, {}});
        Textes.emplace(Modele, *Contexte_);
        Services.emplace(TAffichageServicesExporte{*F.Base, Modele, *Textes, Ordre, *Parametres, std::move(AColonnes)});
        return *Services;
    }

    // The teachers' kind is made after the switch, so that every path returns an export.
    static Possede<TExportDecompteHoraire> Kind(G AGenre)
    {
        switch (AGenre) {
        case G::ServiceMatiere: return Creer<TExportDecompteHoraireMatiere>();
        case G::ServiceClasse: return Creer<TExportDecompteHorairePromotion>();
        case G::ServiceSalle: return Creer<TExportDecompteHoraireSalle>();
        case G::ServiceProf: break;
        }
        return Creer<TExportDecompteHoraireEnseignant>();
    }

    // The lines of the export of these fields; Numeros: the service rows exported, in order.
    std::vector<QStringList> Lignes(G AGenre, const TAffichageServicesExporte* AServices, const QStringList& AChamps)
    {
        // A new export is made for each run, so no field or count is carried over from one call to
        // the next.
        Possede<TExportDecompteHoraire> exp = Kind(AGenre);
        exp->SetXiBase(F.Base);
        exp->SetAffichage(AServices);
        exp->SetNombreTuple(-1);
        auto colonnes = Creer<TCorrespondanceExport>(QStringLiteral("DH"));
        // The fields are added in the order of AChamps, which is why a test can read cell 0 as its
        // first field, cell 1 as its second, and so on.
        for (const QString& nom : AChamps)
            colonnes->AjouterChampAExporter(exp->GetChampParPath(nom));
        test::TCibleExportEnregistreuse cible;
        // This separator is what joins several names in one cell, as in "Durand;Martin".
        cible.Options().SetSeparateurListe(QLatin1Char(';'));
        exp->LancerExport(cible, *colonnes, nullptr, nullptr);
        // The titles are kept aside for the test that checks them; each run replaces those of the
        // run before.
        Titres = cible.Titres;
        return cible.Lignes;
    }

    // The shown rows of the computed table, in display order.
    std::vector<uint32_t> LignesMontrees() const
    {
        // Walks the table in display order and drops the rows not marked EstExtrait, so a row's
        // index here is also its index in the exported lines.
        std::vector<uint32_t> r;
        for (const uint32_t n : Modele.TableServices()->OrdreAffichage())
            if (Modele.TableServices()->Get(n).EstExtrait)
                r.push_back(n);
        return r;
    }
    // The rank (from 0) in the export of the first shown row that passes the test.
    template <class P>
    size_t Rang(P APredicat) const
    {
        // The rank is looked for in the model and not in the exported text, so a wrong export
        // can't lead the test to another line.
        const std::vector<uint32_t> lignes = LignesMontrees();
        for (size_t i = 0; i < lignes.size(); ++i)
            if (APredicat(Modele.TableServices()->Get(lignes[i])))
                return i;
        // ADD_FAILURE marks the test as failed without stopping it, so a value still has to be
        // returned; 0 is no answer here.
        ADD_FAILURE() << "no such row";
        return 0;
    }

    // Members are destroyed in the reverse of their order here, so Services goes before the Textes
    // it uses, and Textes before Contexte_. Keep this order.
    std::optional<TContexteTextesServices> Contexte_;
    std::optional<TTextesServices> Textes;
    std::optional<TAffichageServicesExporte> Services;
    QStringList Titres;
};

// Checks the number of lines, their order, their numbering and their titles, then the cases where
// fewer lines or none come out.
TEST_F(ExportDecompteHoraire, TheLinesShownInTheirOrderAndNoneAwayFromTheDisplay)
{
    Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2));
    Cours(Martin, Classe6B, E::Pose, 4, 2, V::Semaines(1, 2));
    TAffichageServicesExporte& s = Affichage(G::ServiceProf);
    const std::vector<QStringList> lignes = Lignes(G::ServiceProf, &s, {"Numero", "Prof"});
    // The sizes are asserted and not just expected, because the loop below uses the same index on
    // both lists.
    ASSERT_EQ(lignes.size(), LignesMontrees().size());
    // Without this check, an empty table and an empty export would agree and the test would prove
    // nothing.
    ASSERT_GE(lignes.size(), 2u);
    for (size_t i = 0; i < lignes.size(); ++i) {
        SCOPED_TRACE(i);
        // The exported number counts from 1, so the line at index 0 holds "1".
        EXPECT_EQ(lignes[i][0], QString::number(i + 1));
        // The text is read for the row under the table's cursor, so the cursor is put on the
        // expected row first. The export has moved it before this point.
        Modele.TableServices()->Acceder(LignesMontrees()[i]);
        EXPECT_EQ(lignes[i][1], Textes->TexteColonneRessource(1, u';', false));
    }
    EXPECT_EQ(Titres, QStringList({"NUMERO", "ENSEIGNANT"}));

    // Rows folded away are not exported.
    Modele.DeployerJusquAuNiveau(1);
    // The display is not computed again here: Services works on the same model, so the export sees
    // the fold at once.
    EXPECT_EQ(Lignes(G::ServiceProf, &s, {"Numero"}).size(), Modele.NombreServicesAffiches());

    EXPECT_TRUE(Lignes(G::ServiceProf, nullptr, {"Numero"}).empty()) << "away from the display";
    EXPECT_TRUE(Lignes(G::ServiceClasse, &s, {"Numero"}).empty()) << "the display of another genre";
}

TEST_F(ExportDecompteHoraire, TaughtHoursWithHolidaysApartOrTogether)
{
    // An hour on the Mondays of weeks 10 and 11, the Monday of week 10 a holiday.
    const uint32_t cours = Cours(Durand, Classe6A, E::Pose, 2, 2, V::Semaines(10, 11));
    struct Cas
    {
        const char* Nom;
        bool APart;
        QStringList Attendu;  // Ouvres, SurFerie, Places, Total
    };
    // Two slots make one hour, so the course has 1h00 in each of its two weeks. Apart: week 11
    // gives 1h00 on working days, week 10 gives 1h00 on a holiday, and both taught and total are
    // 2h00. Together: the hour of week 10 drops out, leaving 1h00, 0h00, 1h00 and 1h00.
    const Cas cas[] = {
        {"apart", true, {"1h00", "1h00", "2h00", "2h00"}},
        // The services count no hour on a holiday unless they count them apart.
        {"together", false, {"1h00", "0h00", "1h00", "1h00"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The setting must be in place before Affichage computes, as it changes the hours counted
        // and not just the columns offered.
        Parametres->SetComptabiliserJoursFeries(c.APart);
        TAffichageServicesExporte& s = Affichage(G::ServiceProf);
        const size_t rang = Rang([&](const TypeService& l) { return l.NoCours == cours; });
        // All four fields are exported under either setting: the setting decides what the dialogs
        // offer, not which fields exist.
        const std::vector<QStringList> lignes = Lignes(G::ServiceProf, &s, {"Ouvres", "SurFerie", "Places", "Total"});
        ASSERT_GT(lignes.size(), rang);
        EXPECT_EQ(lignes[rang], c.Attendu);
        // The dialogs offer the pair or the one the setting asks for.
        QStringList offerts;
        for (const TypeViewImportExportChamp& champ : TExportDecompteHoraire::AjouterChampsFamilleSelonConfig(G::ServiceProf, &s))
            offerts << champ.NomRef;
        // "Places" is offered exactly when holidays are not apart, and the pair exactly when they
        // are, so a dialog can't show the same hours twice.
        EXPECT_EQ(offerts.contains(QStringLiteral("Places")), !c.APart);
        EXPECT_EQ(offerts.contains(QStringLiteral("Ouvres")), c.APart);
        EXPECT_EQ(offerts.contains(QStringLiteral("SurFerie")), c.APart);
    }
}

TEST_F(ExportDecompteHoraire, ATeachersSummaryLineGivesItsGapsOverTheYearAndOverThePeriod)
{
    // 100 hours: five hours a week over twenty weeks.
    Cours(Durand, Classe6A, E::Pose, 0, 10, V::Semaines(11, 30));
    // The quota of 10400 is the contribution that comes out as 104h00 below.
    Quotite(Durand, 10400);
    TAffichageServicesExporte& s = Affichage(G::ServiceProf);
    // The display period of 26 weeks: the yearly contribution counts half.
    Parametres->SetDomaineAffichage(V::Semaines(1, 26));
    const size_t rang = Rang([&](const TypeService& l) {
        // The teacher's summary row belongs to no course and no subject, so both are 0; the
        // teacher's position then tells it from the summary rows of the others.
        return l.NoCours == 0 && l.RangMatiere == 0 && l.RangRelRessPrincipal == Pos(Durand);
    });
    const std::vector<QStringList> lignes = Lignes(G::ServiceProf, &s, {"Total", "Apport", "Ecart", "EcartPeriode"});
    ASSERT_GT(lignes.size(), rang);
    // Over the year, 100h00 less 104h00 gives a gap of 4 hours below zero, written with a space
    // after the sign. Over the period, half of 104h00 is 52h00, and 100h00 less 52h00 gives 48h00,
    // written without a sign.
    EXPECT_EQ(lignes[rang], QStringList({"100h00", "104h00", "- 4h00", "48h00"}));
}

TEST_F(ExportDecompteHoraire, ZeroTaughtIsWrittenForATeacherAndEmptyForASubject)
{
    // The course is still to be placed and lasts one hour in week 3 alone, so it has no taught
    // hour and one hour not placed.
    const uint32_t cours = Cours(Petit, Classe6B, E::APoser, 0, 2, V::Semaines(3, 3));
    Parametres->SetComptabiliserJoursFeries(false);
    for (const G genre : {G::ServiceProf, G::ServiceMatiere}) {
        SCOPED_TRACE(int(genre));
        TAffichageServicesExporte& s = Affichage(genre);
        const size_t rang = Rang([&](const TypeService& l) { return l.NoCours == cours; });
        const std::vector<QStringList> lignes = Lignes(genre, &s, {"Places", "NonPlaces"});
        ASSERT_GT(lignes.size(), rang);
        // The same zero is "0h00" for a teacher and an empty cell for a subject, while the hour
        // not placed is "1h00" for both.
        EXPECT_EQ(lignes[rang], QStringList({genre == G::ServiceProf ? QStringLiteral("0h00") : QString(), "1h00"}));
    }
}

TEST_F(ExportDecompteHoraire, ALineWithoutSubFamilyAndTwoTeachersJoinedBySeparator)
{
    const uint32_t cours = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 1));
    // Martin is added to the course for the same week as Durand, before the computation, so that
    // one row carries both teachers.
    F.RelationCours(cours, Martin, V::Semaines(1, 1));
    TAffichageServicesExporte& s = Affichage(G::ServiceClasse);
    const size_t rang = Rang([&](const TypeService& l) { return l.NoCours == cours; });
    const std::vector<QStringList> lignes = Lignes(G::ServiceClasse, &s, {"Famille", "Diplome", "Prof"});
    ASSERT_GT(lignes.size(), rang);
    EXPECT_EQ(lignes[rang][0], QStringLiteral("Non affecté"));
    // Cell 2 is "Prof", the third field asked for. Both names come in one cell, joined by the
    // separator set in Lignes.
    EXPECT_EQ(lignes[rang][2], QStringLiteral("Durand;Martin"));

    // A key column the display does not show leaves its field empty.
    TAffichageServicesExporte& sansProf = Affichage(G::ServiceClasse, {"ColFamilleSC", "ColDiplomeSC", "ColMatiereSC"});
    // The rank found above still holds, since the list of columns is all that changed: the course
    // and the genre are the same, so the rows are too.
    EXPECT_EQ(Lignes(G::ServiceClasse, &sansProf, {"Prof"})[rang][0], QString());
}

// Checks which fields each display column leads to, then the rows the dialogs offer and how they
// follow the order of the key columns.
TEST_F(ExportDecompteHoraire, TheFieldsOfTheDisplaysColumnsAndTheDialogsRows)
{
    struct Cas
    {
        const char* Nom;
        G Genre;
        bool Feries;
        bool Libelles;
        QStringList Colonnes;
        QStringList Attendu;
    };
    // The same column can lead to different fields. The taught hours of teachers give "Places", or
    // "Ouvres" when holidays are apart; rooms keep "Places" even then. The weighted column of
    // teachers gives "EcartPond", or "Pond" when the labels are shown, and that of subjects gives
    // nothing. "ColBidonSM" and "ColComposanteSC" give no field either.
    const Cas cas[] = {
        {"teachers, weighted gap", G::ServiceProf, false, false,
         {"ColFamilleSP", "ColProfesseurSP", "ColDureeEnseigneeSP", "ColDureePondereeSP", "ColApportSP", "ColEcartApportSP"},
         {"Famille", "Prof", "Places", "EcartPond", "Apport", "Ecart"}},
        {"teachers, weighting labels, holidays apart", G::ServiceProf, true, true,
         {"ColDureeEnseigneeSP", "ColDureeSurFeriesSP", "ColDureePondereeSP", "ColDureeTotaleSP"},
         {"Ouvres", "SurFerie", "Pond", "Total"}},
        {"subjects", G::ServiceMatiere, false, false,
         {"ColMatiereSM", "ColBidonSM", "ColDureePondereeSM", "ColDureeNonPlacesSM"}, {"Matiere", "NonPlaces"}},
        {"rooms", G::ServiceSalle, true, false, {"ColSalleSS", "ColDureeEnseigneeSS", "ColNonPlacesSS"},
         {"Salle", "Places", "NonPlaces"}},
        {"promotions", G::ServiceClasse, false, false, {"ColDiplomeSC", "ColComposanteSC", "ColTypeSC"}, {"Diplome", "Type"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Parametres->SetComptabiliserJoursFeries(c.Feries);
        Modele.AfficherLibellesPonderation = c.Libelles;
        TAffichageServicesExporte& s = Affichage(c.Genre, c.Colonnes);
        EXPECT_EQ(TExportDecompteHoraire::GetNomRefChampsParService(c.Genre, &s), c.Attendu);
        // A new export that was not given a display has no columns to walk, so its list is empty
        // whatever the genre.
        EXPECT_EQ(Kind(c.Genre)->GetNomRefChampsParNomColonneAffichage(QString()), QStringList()) << "away from the display";
    }

    // The rows of the teachers' display: the subject and promotion rows follow the key columns.
    const auto noms = [](const TListeViewImportExportChamps& AChamps) {
        QStringList r;
        for (const TypeViewImportExportChamp& champ : AChamps)
            r << champ.NomRef;
        return r;
    };
    Parametres->SetComptabiliserJoursFeries(false);
    TAffichageServicesExporte& s = Affichage(G::ServiceProf);
    // With holidays not apart, "Places" stands alone here, without "Ouvres" and "SurFerie".
    const QStringList attendu{"Numero", "Famille", "Prof",  "Matiere", "Diplome", "Type",   "Places",
                              "NonPlaces", "Pond", "EcartPond", "Total", "Apport", "Ecart", "EcartPeriode"};
    EXPECT_EQ(noms(TExportDecompteHoraire::AjouterChampsFamilleSelonConfig(G::ServiceProf, &s)), attendu);
    // Swapping the two key columns must swap the rows of the subject and the promotion. The
    // display in s is not rebuilt, so the new order is read when the rows are asked for.
    Ordre.Permuter(G::ServiceProf, 3, 4);
    QStringList permute = attendu;
    // "Matiere" and "Diplome" are at indexes 3 and 4 of the expected list, counted from 0.
    permute.swapItemsAt(3, 4);
    EXPECT_EQ(noms(TExportDecompteHoraire::AjouterChampsFamilleSelonConfig(G::ServiceProf, &s)), permute);
    // Without a display no family is chosen, so the family row keeps its default title.
    const TListeViewImportExportChamps rooms = TExportDecompteHoraire::AjouterChampsFamilleSelonConfig(G::ServiceSalle, nullptr);
    ASSERT_GE(rooms.size(), 2u);
    EXPECT_EQ(rooms[1].NomAffichage, QStringLiteral("Famille"));
    EXPECT_EQ(rooms[1].TailleFixe, 62);
}

// A subject family "Cycle" of two sub-families, "Fort" and "Faible", and a course of a subject
// classified in "Fort": the promotions' display has a result column each.
TEST_F(ExportDecompteHoraire, OneDurationFieldASubFamilyOfferedAndWrittenFromTheDisplay)
{
    TBaseXiOV& b = *F.Base;
    TypeFamille f;
    b.XiFamille()->InitialiserArticle(f);
    f.Nom = QStringLiteral("Cycle");
    f.Genres.Inclure(TypeGenreFamilles::GF_Matieres);
    const uint32_t cycle = b.XiFamille()->CreerCS(f);
    const auto sousFamille = [&](const QString& ANom) {
        TypeSousFamille sf;
        b.XiSousFamille()->InitialiserArticle(sf);
        sf.NumeroFamille = cycle;
        sf.Nom = ANom;
        return b.XiSousFamille()->CreerCS(sf);
    };
    // "Fort" is created before "Faible", while the fields are expected the other way round: the
    // test would fail if they followed the order of creation.
    const uint32_t fort = sousFamille(QStringLiteral("Fort"));
    sousFamille(QStringLiteral("Faible"));
    const uint32_t maths = F.Matiere(QStringLiteral("Maths"));
    // This relation puts the subject in "Fort"; "Faible" is left without a subject and must come
    // out as zero.
    TypeRelationFamille r;
    r.NumeroElement = maths;
    r.GenreFamille = TypeGenreFamilles::GF_Matieres;
    r.NumeroFamille = cycle;
    r.NumeroSousFamille = fort;
    b.XiRelationFamille()->CreerCS(r);
    const uint32_t cours = Cours(Durand, Classe6A, E::Pose, 0, 2, V::Semaines(1, 2));
    // The course is created without naming its subject, so it is read back, given the classified
    // one and written again. This has to come before Affichage, which computes the hours of each
    // sub-family.
    TypeCours c = b.XiCours()->Get(cours);
    c.NumeroMatiere = maths;
    b.XiCours()->ModifierCS(cours, c);
    Parametres->SetComptabiliserJoursFeries(false);
    // The sub-families in their rank order, that of their names.
    const QStringList rubriques{"Cycle/Faible", "Cycle/Fort"};

    // The dialog's rows: the sub-families last, "sub-family (family)", width 8.
    TAffichageServicesExporte& s = Affichage(G::ServiceClasse);
    // The two sub-families are read from the end of the list, so the check does not depend on how
    // many fixed rows come before them.
    const TListeViewImportExportChamps offerts = TExportDecompteHoraire::AjouterChampsFamilleSelonConfig(G::ServiceClasse, &s);
    ASSERT_GE(offerts.size(), 2u);
    EXPECT_EQ(offerts[offerts.size() - 2].NomRef, rubriques[0]);
    EXPECT_EQ(offerts[offerts.size() - 2].NomAffichage, QStringLiteral("Faible (Cycle)"));
    EXPECT_EQ(offerts[offerts.size() - 2].TailleFixe, 8);
    EXPECT_EQ(offerts.back().NomRef, rubriques[1]);

    // The view that makes the kind hands it the display: the rows it offers have their fields.
    AffichageServicesEssai affichage(&s);
    TContexteTypesOV contexte = TContexteTypesOV::DepuisBase(b, false, false);
    // The display is put in the context before the view is made from it, as the view takes it from
    // there to declare the fields.
    contexte.Affichage = &affichage;
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(contexte, false);
    ASSERT_TRUE(vue->ActiverTable(vue->ChoisirTableSelonContexte(QStringLiteral("CLASSES"), QStringLiteral("SERVICE"), false)));
    ASSERT_NE(vue->ViewTable(), nullptr);
    QStringList lignesVue;
    // The names are read by position, so the test also sees that the added fields come last in the
    // view's table.
    for (int32_t i = 0; i < vue->ViewTable()->GetNombreChamps(); ++i)
        lignesVue << vue->ViewTable()->GetNomChampParPosition(i);
    EXPECT_EQ(lignesVue.mid(lignesVue.size() - 2), rubriques);

    // Each line writes its result under the sub-family's name, zero written.
    auto* exp = dynamic_cast<TExportDecompteHoraire*>(vue->GetTable());
    ASSERT_NE(exp, nullptr);
    // Activating the table has already declared the fields, so a second call must return false and
    // add nothing.
    EXPECT_FALSE(exp->DeclarerChampsSelonAffichage(&affichage)) << "declared once";
    exp->SetAffichage(&s);
    exp->SetNombreTuple(-1);
    auto colonnes = Creer<TCorrespondanceExport>(QStringLiteral("DH"));
    for (const QString& nom : rubriques)
        colonnes->AjouterChampAExporter(exp->GetChampParPath(nom));
    test::TCibleExportEnregistreuse cible;
    exp->LancerExport(cible, *colonnes, nullptr, nullptr);
    // The title of a column is the sub-family's name alone, while its reference name has the
    // family in front, as in "Cycle/Fort".
    EXPECT_EQ(cible.Titres, QStringList({"Faible", "Fort"}));
    const size_t rang = Rang([&](const TypeService& l) { return l.NoCours == cours; });
    ASSERT_GT(cible.Lignes.size(), rang);
    // One hour in each of two weeks gives 2h00 under "Fort". "Faible" has no hour and is written
    // "0h00", not left empty.
    EXPECT_EQ(cible.Lignes[rang], QStringList({"0h00", "2h00"}));

    // A result column of the list gives the fields of every sub-family of its family; the
    // subjects' display has none.
    TAffichageServicesExporte& montre = Affichage(G::ServiceClasse, {"ColDiplomeSC", "Cycle/Fort"});
    // The list shows "Cycle/Fort" and not "Cycle/Faible", yet both fields are given, in rank
    // order.
    EXPECT_EQ(TExportDecompteHoraire::GetNomRefChampsParService(G::ServiceClasse, &montre),
              QStringList({"Diplome", "Cycle/Faible", "Cycle/Fort"}));
    TAffichageServicesExporte& matieres = Affichage(G::ServiceMatiere);
    EXPECT_EQ(TExportDecompteHoraire::AjouterChampsFamilleSelonConfig(G::ServiceMatiere, &matieres).back().NomRef,
              QStringLiteral("Total"));
    AffichageServicesEssai affichageMatieres(&matieres);
    // The display is of the right genre here, so the refusal comes from the subjects' kind, which
    // has no sub-family fields.
    EXPECT_FALSE(Kind(G::ServiceMatiere)->DeclarerChampsSelonAffichage(&affichageMatieres));
}

// Checks for each kind that it is registered by name, refused on the list screen with its own
// message, and chosen and accepted on the services screen.
TEST_F(ExportDecompteHoraire, EachKindIsRegisteredAndRefusedAwayFromItsServicesDisplay)
{
    test::TTraductionsEssai traductions;
    // Each key gets its own short text, so the message read back shows which of the four refusals
    // was raised.
    ASSERT_TRUE(traductions.Charger({{"EcrExportDoitEtreDansServiceMatiere", "matières"},
                                     {"EcrExportDoitEtreDansServiceEnseignant", "enseignants"},
                                     {"EcrExportDoitEtreDansServiceDiplome", "promotions"},
                                     {"EcrExporDoitEtreDansServiceSalle", "salles"}}));
    TContexteTypesOV contexte = TContexteTypesOV::DepuisBase(*F.Base, false, false);
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(contexte, false);
    const struct
    {
        const char* Nom;
        const char* Onglet;
        const char* Message;
    } kinds[] = {{"DHMatiere", "MATIERES", "matières"},
                 {"DHEnseignant", "PROFESSEURS", "enseignants"},
                 {"DHPromotion", "CLASSES", "promotions"},
                 {"DHSalle", "SALLES", "salles"}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.Nom);
        ASSERT_NE(TypeExportOVEnregistre(QString::fromLatin1(k.Nom)), nullptr);
        // The tab is first opened on its list, where the kind exists but must not be activated.
        vue->ChoisirTableSelonContexte(QString::fromLatin1(k.Onglet), QStringLiteral("LISTE"), false);
        const TStatut refus = vue->ActiverTable(vue->GetPositionParNomRefTable(QString::fromLatin1(k.Nom)));
        // The status converts to false on refusal, and the message it carries is compared next.
        EXPECT_FALSE(refus);
        EXPECT_EQ(refus.Message(), QString::fromUtf8(k.Message));
        // On the services screen of the same tab, the default choice itself must fall on the kind,
        // which the last check confirms by name.
        const int32_t position = vue->ChoisirTableSelonContexte(QString::fromLatin1(k.Onglet), QStringLiteral("SERVICE"), false);
        EXPECT_TRUE(vue->ActiverTable(position));
        EXPECT_EQ(vue->GetNomRefTableCourante(), QString::fromLatin1(k.Nom));
    }
}

} // namespace
} // namespace orv

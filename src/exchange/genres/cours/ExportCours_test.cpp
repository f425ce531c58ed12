/*
 * Runs the course export over a table of small cases and compares the text written with the
 * expected lines. Each case fills a base, returns the user's course list, adjusts the options and
 * names the columns to map; the loop then exports into an in-memory target that turns each tuple
 * into one line. The target owns the options, so a case changes them there before the run starts.
 * Base, exporter and target are built anew for each case, so the data of one never reaches the
 * next.
 */
#include "exchange/genres/cours/ExportCours.h"

#include "domain/cours/Cours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace orv {
namespace {

using TG = TypeGenreRessource;
using T = test::TRemplissageBaseEssai;

// A target that keeps each tuple as its texts joined by ";", with the timetable's options.
class TCibleCoursEssai : public TCibleExport
{
public:
    void InitialiserCible(TCorrespondanceExport& ACorrespondance) override { ACorrespondance.InitialiserArbre(Options); }
    void ExporterTuple(TCorrespondanceExport& ACorrespondance) override
    {
        QStringList textes;
        TChampImportExport* champ = nullptr;
        QVariant valeur;
        // The walk restarts for each tuple; otherwise it would carry on from the end reached by
        // the previous line.
        ACorrespondance.InitialiserParcoursArbre();
        while (ACorrespondance.GetNextDonneeExport(Options, champ, valeur)) {
            textes << valeur.toString();
            // Cleared so that a field which leaves the value untouched gives an empty text, not
            // the text of the column before it.
            valeur = QVariant();
        }
        Lignes << textes.join(QLatin1Char(';'));
    }
    TOptionsFormatImportExport* GetOptionsFormat() const override { return &Options; }

    // Mutable because GetOptionsFormat is const yet hands out a non-const pointer to it.
    mutable TOptionsFormatExportOV Options;
    QStringList Lignes;
};

// Champs gives the columns in the order they are mapped; Attendu holds one text per line and is
// empty when nothing may go out.
struct TCasExport
{
    const char* Nom;
    // Fills the base; answers the courses of the user's list.
    std::function<std::vector<uint32_t>(test::TBaseImportOVEssai&)> Base;
    // May be null. It runs after the weeks have been opened to the full domain, so a case only has
    // to narrow them.
    std::function<void(TOptionsFormatExportOV&, TBaseXiOV&)> Options;
    QStringList Champs;
    bool Automatique;
    QStringList Attendu;
};

class ExportCours : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitialiserModule_exchange_genres_cours();
        // The label is lower case while the expected lines read "Lundi", so the cases also check
        // the capital letter.
        ASSERT_TRUE(Traductions.Charger({{QStringLiteral("SupConstLundi"), QStringLiteral("lundi")}}));
    }
    test::TTraductionsEssai Traductions;
};

// Every case over a base of its own: the lines written, compared to the expected ones.
TEST_F(ExportCours, LignesEcrites)
{
    // Places count from 0 and last half an hour here: place 2 with a length of 2 runs from 9h00 to
    // 10h00 when the day starts at 8h00. The resources are linked for the same weeks as the
    // course.
    const auto cours = [](test::TBaseImportOVEssai& B, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                          const TypeDomaine& ASemaines, std::initializer_list<uint32_t> ARessources) {
        const uint32_t c = B.Vide.Cours(TypeParenteCours::CoursSimple, AEtat, APlace, ADuree, ASemaines);
        for (uint32_t r : ARessources)
            B.Vide.RelationCours(c, r, ASemaines);
        return c;
    };
    const QStringList dates{"NUMERO", "DTDEBUT", "DTFIN", "JOUR", "HRDEBUT", "HRFIN", "NBSEANCES", "CUMUL"};
    const std::vector<TCasExport> cas{
        {"que des cours pères",
         [](test::TBaseImportOVEssai& B) {
             return std::vector<uint32_t>{B.Vide.Cours(TypeParenteCours::CoursPere, TypeEtatCours::Pose, 0, 2, T::Semaines(1, 3))};
         },
         nullptr, {"NUMERO"}, false, {}},
        {"semaines hors de l'option, cours placé après la fin",
         [&](test::TBaseImportOVEssai& B) {
             // Weeks 10 to 12 share nothing with the option's 1 to 5, and the Monday of week 3
             // lies 14 days after the first date, past the end set at 8. The course that remains
             // gets number 1, so skipped courses use up no line number.
             const uint32_t hors = cours(B, TypeEtatCours::Pose, 0, 2, T::Semaines(10, 12), {});
             const uint32_t apres = cours(B, TypeEtatCours::Pose, 0, 2, T::Semaines(3, 3), {});
             const uint32_t garde = cours(B, TypeEtatCours::Pose, 0, 2, T::Semaines(1, 1), {});
             return std::vector<uint32_t>{hors, apres, garde};
         },
         [](TOptionsFormatExportOV& O, TBaseXiOV& B) {
             O.SetDomaine(T::Semaines(1, 5));
             // The Tuesday of week 2: a course on the Monday of week 3 ends after it.
             O.SetJourFin(TDateTime(B.ParametresTemps()->PremiereDate().Valeur() + 8));
         },
         {"NUMERO", "NBSEANCES"}, false, {"1;1"}},
        {"une ligne par séance",
         [&](test::TBaseImportOVEssai& B) {
             // The date moves on by 7 days a line, whereas the session count and the total
             // describe the whole course: 3 weeks of 1h00 give 3 and 3h00 on each line.
             return std::vector<uint32_t>{cours(B, TypeEtatCours::Pose, 2, 2, T::Semaines(1, 3), {})};
         },
         [](TOptionsFormatExportOV& O, TBaseXiOV&) { O.SetAvecDetailParSeance(true); },
         dates, false,
         {"1.01;31/08/2026;31/08/2026;Lundi;09h00;10h00;3;3h00", "1.02;07/09/2026;07/09/2026;Lundi;09h00;10h00;3;3h00",
          "1.03;14/09/2026;14/09/2026;Lundi;09h00;10h00;3;3h00"}},
        {"une ligne par ressource",
         [&](test::TBaseImportOVEssai& B) {
             // Two teachers and one room make two lines; the room column is empty on the second.
             const uint32_t durand = B.Vide.Ressource(TG::Professeur, u"Durand"_qs);
             const uint32_t martin = B.Vide.Ressource(TG::Professeur, u"Martin"_qs);
             const uint32_t salle = B.Vide.Salle(u"101"_qs);
             return std::vector<uint32_t>{cours(B, TypeEtatCours::Pose, 0, 2, T::Semaines(1, 2), {durand, martin, salle})};
         },
         [](TOptionsFormatExportOV& O, TBaseXiOV&) { O.SetDeployerLesRessources(true); },
         {"NUMERO", "PROF_NOM", "SAL_NOM"}, false, {"1.1;Durand;101", "1.2;Martin;"}},
        {"cours non placé, aucune période de calendrier",
         [&](test::TBaseImportOVEssai& B) {
             TypeCalendrier c;
             B.Base->XiCalendrier()->InitialiserArticle(c);
             c.Libelle = u"Année"_qs;
             c.Calendrier[0] = T::Semaines(1, 5);
             c.LibPeriodes[0] = u"S1"_qs;
             B.Base->XiCalendrier()->CreerCS(c);
             // Without a place there is no day or hour, so the dates stretch from the Monday of
             // week 2 to the Saturday of week 3.
             const uint32_t nonPlace = cours(B, TypeEtatCours::APoser, 0, 2, T::Semaines(2, 3), {});
             // Placed on a Monday, this one runs from the Monday of week 1 to that of week 5, and
             // its weeks are exactly those of period S1.
             const uint32_t periode = cours(B, TypeEtatCours::Pose, 0, 2, T::Semaines(1, 5), {});
             return std::vector<uint32_t>{nonPlace, periode};
         },
         nullptr, {"NUMERO", "DTDEBUT", "DTFIN", "JOUR", "HRDEBUT", "CAL_PERIODE"}, false,
         {"1;07/09/2026;19/09/2026;;;", "2;31/08/2026;28/09/2026;Lundi;08h00;<Année>S1"}},
        {"heure avec un blanc",
         [&](test::TBaseImportOVEssai& B) {
             // The leading blank of the label must come out as a zero.
             B.Base->LibelleHeure()->SetLibelleHeure(TypePositionPlage::H_Debut, 0, u" 8h00"_qs);
             return std::vector<uint32_t>{cours(B, TypeEtatCours::Pose, 0, 2, T::Semaines(1, 1), {})};
         },
         nullptr, {"HRDEBUT"}, false, {"08h00"}},
        {"le mode automatique prend chaque cours, celui du dialogue l'extraction",
         [&](test::TBaseImportOVEssai& B) {
             // Left out of the returned list, so only the second course, 4 places or 2h00, may be
             // written.
             cours(B, TypeEtatCours::Pose, 0, 2, T::Semaines(1, 1), {});
             return std::vector<uint32_t>{cours(B, TypeEtatCours::Pose, 0, 4, T::Semaines(1, 1), {})};
         },
         nullptr, {"NUMERO", "DUREE"}, false, {"1;2h00"}},
        {"automatique",
         [&](test::TBaseImportOVEssai& B) {
             // Same base as the case before, but the unattended run ignores the list it is handed
             // and writes this course too.
             cours(B, TypeEtatCours::Pose, 0, 2, T::Semaines(1, 1), {});
             return std::vector<uint32_t>{cours(B, TypeEtatCours::Pose, 0, 4, T::Semaines(1, 1), {})};
         },
         nullptr, {"NUMERO", "DUREE"}, true, {"1;1h00", "2;2h00"}},
    };
    for (const TCasExport& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TBaseImportOVEssai B;
        // The labels come before the case's own filling, which may replace one of them.
        B.Base->LibelleHeure()->RemplirLibelleHeures(0, QStringLiteral("8h00"));
        const std::vector<uint32_t> liste = c.Base(B);
        Possede<TExportCours> exp = Creer<TExportCours>();
        exp->SetXiBase(B.Base);
        exp->SetCoursExtraits(liste);
        exp->SetSurExportAutomatique(c.Automatique);
        exp->SetNombreTuple(-1);
        TCibleCoursEssai cible;
        cible.Options.SetDomaine(DomainePlein);
        if (c.Options)
            c.Options(cible.Options, *B.Base);
        TCorrespondanceExport correspondance(QStringLiteral("Cours"));
        for (const QString& nom : c.Champs)
            correspondance.AjouterChampAExporter(exp->GetChampParPath(nom));
        exp->LancerExport(cible, correspondance, nullptr, nullptr);
        // Comparing the joined texts checks the order of the lines as well, and a failure shows
        // the whole output.
        EXPECT_EQ(cible.Lignes.join(QLatin1Char('\n')).toStdString(), c.Attendu.join(QLatin1Char('\n')).toStdString());
    }
}

} // namespace
} // namespace orv

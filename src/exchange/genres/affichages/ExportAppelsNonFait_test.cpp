// The export of the calls not made over a small base and a display faked in the test: the rows
// the dialogs list for each grouping, the lines of the grouping by teacher and by day (written to
// a file and read back), and no line away from the display.

#include "exchange/genres/affichages/ExportAppelsNonFait.h"

#include "exchange/genres/affichages/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/ov/vues/ContexteTypesOV.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/texte/CibleExportTxt.h"
#include "exchange/texte/FichierSortieExport.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/appels/ecran/IFicheAppelsNonFaits.h"
#include "screens/appels/testing/BaseAppelsEssai.h"
#include "timetable/parametres/LibelleHeure.h"
#include "platform/rtl/Encodage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The display of calls not made as the export reads it: its period's places and its grouping.
class TFicheAppelsEssai : public TObjetInterfacable, public virtual IFicheAppelsNonFaits
{
public:
    ORV_INTERFACES(TObjetInterfacable, IFicheAppelsNonFaits)
    TypeSemaineEtPlace GetSemaineEtPlaceDebut() override { return Debut; }
    TypeSemaineEtPlace GetSemaineEtPlaceFin() override { return Fin; }
    TypeColonCumulAppelsNonFaits GetColonneCumul() override { return Cumul; }
    // The export takes its period from the places above and does not ask for the day boxes, so
    // null is enough here.
    TSXbsSkinComboBox* GetComboDateDebut() override { return nullptr; }
    TSXbsSkinComboBox* GetComboDateFin() override { return nullptr; }

    // Public, so that a test can change the period or the grouping between two runs of the same
    // export.
    TypeSemaineEtPlace Debut;
    TypeSemaineEtPlace Fin;
    TypeColonCumulAppelsNonFaits Cumul = TypeColonCumulAppelsNonFaits::ccEnseignant;
};

// The complete list in the teacher-first order. It is both an expected result and the default
// columns of Lignes, so cell 3 of a row is DATEHERURE and cell 4 is DTDEBUT.
const QStringList Tous{"Prof_PERSO", "Prof_NOM", "Prof_PRENOM", "DATEHERURE", "DTDEBUT", "HRDEBUT",
                       "HRFIN",      "PROMO",    "MATIERE",     "TYPE",       "Salle"};

class ExportAppelsNonFait : public test::BaseAppelsEssai
{
protected:
    void SetUp() override
    {
        // Must run first: the base B, the settings and the teacher changed below are used right
        // after it.
        BaseAppelsEssai::SetUp();
        InitialiserModule_exchange_genres_affichages();
        ASSERT_TRUE(Traductions.Charger({{"SupConstLundi", "lundi"}, {"SupConstMardi", "mardi"}}));
        Fiche = CreerPartage<TFicheAppelsEssai>();
        // Place 119 is the last of a week of 120 places, so the period reaches the end of the week
        // and the courses at places 22, 42 and 62 fall inside it.
        Fiche->Fin.Place = 119;
        // Week 3 alone is displayed; the tests put their courses in that week for this reason.
        Parametres.Semaines = Semaines(3, 3);
        // Only the first label is given, and the others follow from it: place 2 of the day is
        // expected to read 09h00.
        B.LibelleHeure()->RemplirLibelleHeures(0, QStringLiteral("8h00"));
        // The record is read, changed and written back whole, so the teacher's other values are
        // kept. Without a first name the Prof_PRENOM column would have nothing to show.
        TypeRessource prof = B.XiRessource()->Get(Prof);
        prof.Prenom = QStringLiteral("Anne");
        B.XiRessource()->ModifierCS(Prof, prof);
    }
    void TearDown() override
    {
        EnregistrerTypesAffichages();
        BaseAppelsEssai::TearDown();
    }

    // A null AFiche stands for any other display. The base and the settings belong to the fixture
    // and so outlive the export that points to them.
    Possede<TExportAppelsNonFait> Export(IFicheAppelsNonFaits* AFiche)
    {
        Possede<TExportAppelsNonFait> exp = Creer<TExportAppelsNonFait>();
        exp->SetXiBase(&B);
        exp->SetAffichage(AFiche, &Parametres);
        exp->SetNombreTuple(-1);
        return exp;
    }
    // Columns are added in the order of AChamps, which lets the tests read a cell by its index in
    // that list.
    Possede<TCorrespondanceExport> Colonnes(TExportAppelsNonFait& AExport, const QStringList& AChamps)
    {
        auto c = Creer<TCorrespondanceExport>(QStringLiteral("AppelsNonFait"));
        for (const QString& nom : AChamps)
            c->AjouterChampAExporter(AExport.GetChampParPath(nom));
        return c;
    }
    // Makes a new export and a new target for each call, so nothing is carried over from one call
    // to the next. The result has one list per tuple, with one cell per column.
    std::vector<QStringList> Lignes(IFicheAppelsNonFaits* AFiche, const QStringList& AChamps = Tous)
    {
        Possede<TExportAppelsNonFait> exp = Export(AFiche);
        test::TCibleExportEnregistreuse cible;
        Possede<TCorrespondanceExport> colonnes = Colonnes(*exp, AChamps);
        exp->LancerExport(cible, *colonnes, nullptr, nullptr);
        return cible.Lignes;
    }

    test::TTraductionsEssai Traductions;
    IPtr<TFicheAppelsEssai> Fiche;
};

TEST_F(ExportAppelsNonFait, ChampsSelonGroupement)
{
    struct Cas
    {
        const char* Nom;
        bool SurAffichage;
        TypeColonCumulAppelsNonFaits Cumul;
        bool PourCopieEcran;
        QStringList Attendu;
    };
    using C = TypeColonCumulAppelsNonFaits;
    // The last case sets the grouping by day but passes no display, and still expects the
    // teacher-first order: the grouping counts only through the display.
    const Cas cas[] = {
        {"par enseignant", true, C::ccEnseignant, false, Tous},
        {"par jour", true, C::ccJour, false,
         {"DATEHERURE", "DTDEBUT", "HRDEBUT", "HRFIN", "Prof_PERSO", "Prof_NOM", "Prof_PRENOM", "PROMO", "MATIERE", "TYPE", "Salle"}},
        {"copie par enseignant", true, C::ccEnseignant, true, {"Prof_PERSO", "DATEHERURE", "PROMO", "MATIERE", "TYPE", "Salle"}},
        {"copie par jour", true, C::ccJour, true, {"DATEHERURE", "Prof_PERSO", "PROMO", "MATIERE", "TYPE", "Salle"}},
        {"hors affichage", false, C::ccJour, false, Tous},
    };
    for (const Cas& c : cas) {
        Fiche->Cumul = c.Cumul;
        IFicheAppelsNonFaits* fiche = c.SurAffichage ? Fiche.get() : nullptr;
        EXPECT_EQ(TExportAppelsNonFait::GetNomRefChamps(c.PourCopieEcran, fiche), c.Attendu) << c.Nom;
        // DefinirChampsSelonAffichage works from the complete list, so the copy cases have nothing
        // to compare. Equality here also proves that each name has its catalogue entry, since one
        // without would be missing from the rows.
        if (!c.PourCopieEcran) {
            QStringList lignes;
            for (const TypeViewImportExportChamp& champ : TExportAppelsNonFait::DefinirChampsSelonAffichage(fiche))
                lignes << champ.NomRef;
            EXPECT_EQ(lignes, c.Attendu) << c.Nom;
        }
    }
    // The screen's copy asks with any column name.
    Fiche->Cumul = C::ccEnseignant;
    Possede<TExportAppelsNonFait> exp = Export(Fiche.get());
    // The column asked for is the room's, yet the whole list of six comes back.
    EXPECT_EQ(exp->GetNomRefChampsParNomColonneAffichage(QStringLiteral("ColAppelsNonFaitsSalle")),
              (QStringList{"Prof_PERSO", "DATEHERURE", "PROMO", "MATIERE", "TYPE", "Salle"}));
}

TEST_F(ExportAppelsNonFait, TitresEtLargeursDuCatalogue)
{
    const TListeViewImportExportChamps champs = TExportAppelsNonFait::DefinirChampsSelonAffichage(Fiche.get());
    // An assertion, because the lines below read up to index 10. The indexes hold for the grouping
    // by teacher, the fake display's default.
    ASSERT_EQ(champs.size(), 11u);
    EXPECT_EQ(champs[1].NomRef, QStringLiteral("Prof_NOM"));
    EXPECT_EQ(champs[1].NomAffichage, QStringLiteral("Enseignant - Nom"));
    EXPECT_EQ(champs[1].TailleFixe, 255);
    EXPECT_EQ(champs[4].NomAffichage, QStringLiteral("Date début"));
    EXPECT_EQ(champs[4].TailleFixe, 10);
    EXPECT_EQ(champs[10].NomAffichage, QStringLiteral("Salles"));
    // The table of kinds lists the kind with these rows.
    const TypeEnregistrementTypeOV* type = TypeExportOVEnregistre(QStringLiteral("AppelsNonFait"));
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->ChampsCalcules);
    // A context with nothing filled in still lists the eleven rows.
    EXPECT_EQ(type->ChampsCalcules(TContexteTypesOV{}).size(), 11u);
}

TEST_F(ExportAppelsNonFait, LignesParEnseignant)
{
    // The course starts at place 22 and is two places long. With 20 places a day that is the
    // second day, place 2.
    Cours(Prof, Classe, E::Pose, 22, 2, Semaines(3, 3));
    const std::vector<QStringList> lignes = Lignes(Fiche.get());
    ASSERT_EQ(lignes.size(), 2u);
    // The heading: the teacher of the course below it, nothing else.
    EXPECT_EQ(lignes[0], (QStringList{"Durand Anne", "", "", "", "", "", "", "", "", "", ""}));
    // The occurrence: its teacher whole and apart, the screen's date text, its day and hours
    // (place 2 of the day at two places an hour from 8h00, two places long), its class, and
    // nothing for the subject, type and room it has not.
    const QStringList l = lignes[1];
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l.mid(0, 3), (QStringList{"Durand Anne", "Durand", "Anne"}));
    // Only the day and month are checked, as the rest of this text is the screen's own wording.
    EXPECT_TRUE(l[3].contains(QStringLiteral("15/09"))) << l[3].toStdString();
    EXPECT_EQ(l.mid(4), (QStringList{"15/09/2026", "09h00", "10h00", "6A", "", "", ""}));
}

TEST_F(ExportAppelsNonFait, EnteteDeJourNePorteQueLaDate)
{
    Cours(Prof, Classe, E::Pose, 22, 2, Semaines(3, 3));
    // Set before the run, since the grouping is read when the run starts.
    Fiche->Cumul = TypeColonCumulAppelsNonFaits::ccJour;
    const QStringList champs{"DATEHERURE", "DTDEBUT", "HRDEBUT", "HRFIN", "Prof_PERSO", "PROMO", "MATIERE", "TYPE", "Salle"};
    const std::vector<QStringList> lignes = Lignes(Fiche.get(), champs);
    ASSERT_EQ(lignes.size(), 2u);
    EXPECT_FALSE(lignes[0][0].isEmpty());
    // Unlike a teacher's heading, a day's heading also fills the separate date column.
    EXPECT_EQ(lignes[0][1], QStringLiteral("15/09/2026"));
    // The seven other columns, from the hours to the room, stay empty on the heading.
    EXPECT_EQ(lignes[0].mid(2), (QStringList{"", "", "", "", "", "", ""}));
    EXPECT_EQ(lignes[1][4], QStringLiteral("Durand Anne"));
    EXPECT_EQ(lignes[1][5], QStringLiteral("6A"));
}

TEST_F(ExportAppelsNonFait, HorsAffichageAucuneLigne)
{
    // With a course in the base, an empty result can come only from the missing display.
    Cours(Prof, Classe, E::Pose, 22, 2, Semaines(3, 3));
    EXPECT_TRUE(Lignes(nullptr).empty());
}

TEST_F(ExportAppelsNonFait, ChaqueExportRefaitSaTable)
{
    Cours(Prof, Classe, E::Pose, 22, 2, Semaines(3, 3));
    Possede<TExportAppelsNonFait> exp = Export(Fiche.get());
    Possede<TCorrespondanceExport> colonnes = Colonnes(*exp, {"Prof_PERSO"});
    // The export and its columns are shared by the runs, but the target is new each time, so each
    // count is that of one run.
    const auto exporter = [&] {
        test::TCibleExportEnregistreuse cible;
        exp->LancerExport(cible, *colonnes, nullptr, nullptr);
        return cible.Lignes.size();
    };
    // One heading and one occurrence.
    EXPECT_EQ(exporter(), 2u);
    // Again: the rows from the first, not after them.
    EXPECT_EQ(exporter(), 2u);
    // A course added since shows in the next run; away from the display the earlier table is gone.
    Cours(Prof, Classe, E::Pose, 62, 2, Semaines(3, 3));
    // The added course has the same teacher, so it goes under the existing heading: one heading
    // and two occurrences.
    EXPECT_EQ(exporter(), 3u);
    exp->SetAffichage(nullptr, &Parametres);
    EXPECT_EQ(exporter(), 0u);
}

TEST_F(ExportAppelsNonFait, FichierRelu)
{
    Cours(Prof, Classe, E::Pose, 22, 2, Semaines(3, 3));
    // Teacher 0 means none: this course makes its own group, which comes first in the file
    // although it was added second.
    Cours(0, Classe, E::Pose, 42, 2, Semaines(3, 3));
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("EXP_APPELSNONFAIT.txt"));
    Possede<TExportAppelsNonFait> exp = Export(Fiche.get());
    Possede<TCorrespondanceExport> colonnes = Colonnes(*exp, {"Prof_PERSO", "PROMO"});
    TOptionsFormatExportOV options;
    {
        // The nested scopes fix the order: the target ends before Valider is called, and the file
        // object ends before the path is opened for reading.
        TFichierSortieExport fichier(chemin);
        {
            TCibleExportTxt cible(fichier.Flux(), TEncodage::UTF8(), QLatin1Char(';'), options);
            cible.SetAvecEntete(true);
            exp->LancerExport(cible, *colonnes, nullptr, nullptr);
        }
        fichier.Valider();
    }
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QString texte = QString::fromUtf8(f.readAll());
    // A leading byte order mark is accepted but not required.
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    // The header shows the column titles, not the reference names. A heading has no promotion,
    // hence the bare separator at its end, and the last CRLF leaves an empty string after the
    // split.
    EXPECT_EQ(texte.split(QStringLiteral("\r\n")), (QStringList{"ENSEIGNANT;PROMOTION", "Sans enseignant;",
                                                                "Sans enseignant;6A", "Durand Anne;", "Durand Anne;6A", ""}));
}

} // namespace
} // namespace orv

// The rules asked over a base that is not the process's open one answer that base's rows and leave
// the open base as it was: its cursors, and the occupations stored in its resources.

#include "business/calendriers/Calendriers.h"
#include "business/cumuls/MiseAJourOccupation.h"
#include "business/documents/DocumentJointRegles.h"
#include "business/occupation/Occupation.h"
#include "business/occupation/OccupationRessource.h"
#include "business/parcours/Parcours.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "runtime/testing/TraductionsEssai.h"
#include "storage/baseov/Module.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

namespace orv {
namespace {

using G = TypeGenreRessource;
using V = test::TRemplissageBaseEssai;

// What the rules must not touch in the open base.
struct TEtatBaseOuverte
{
    // Row numbers under the three cursors; the defaulted comparison below checks them together
    // with the occupations, so one EXPECT_EQ covers the whole state.
    uint32_t Ressource = 0, Cours = 0, Relation = 0;
    std::vector<int32_t> Occupations;
    bool operator==(const TEtatBaseOuverte&) const = default;
};

// Takes the snapshot compared before and after a rule. The cursor numbers are read first, then the
// occupation of each resource in the order NumerosArticles gives, so two snapshots are equal only
// if the same rows come in the same order with the same values.
TEtatBaseOuverte EtatDe(TBaseXiOV& ABase)
{
    TEtatBaseOuverte e{ABase.XiRessource()->_Courant()->Numero(),
                       ABase.XiCours()->_Courant()->Numero(),
                       ABase.XiRelationCours()->_Courant()->Numero(),
                       {}};
    for (uint32_t r : ABase.XiRessource()->NumerosArticles())
        e.Occupations.push_back(ABase.XiRessource()->Get(r).TauxOccupation1);
    return e;
}

// Sets up two bases side by side: F, which is the open one, and Autre, filled with one teacher,
// one course and one attached document. The order of the members matters: Autre is bound to the
// object inside Image and Remplir receives the address of Autre, so Image has to be declared
// before both.
class ReglesSurUneAutreBase : public ::testing::Test
{
protected:
    ReglesSurUneAutreBase()
    {
        InitialiserModule_storage_baseov();
        // Checked with EXPECT because the ASSERT macros return from the function, which a
        // constructor does not allow; after a failure here the filling below still runs.
        EXPECT_FALSE(Image.Nouvelle());
        // A year that starts one week later, so that the week texts tell the bases apart.
        TParametresTemps& temps = *Autre.ParametresTemps();
        const TParametresTemps& ouverte = *F.Base->ParametresTemps();
        // TDateTime counts in days, so adding 7.0 moves the year by one week.
        temps.FPremiereDate = TDateTime(ouverte.PremiereDate().Valeur() + 7.0);
        // The grid is copied from the open base because the expected durations in the table below
        // are computed from the open base's places per hour.
        temps.FPlacesParJour = ouverte.FPlacesParJour;
        temps.FHeuresParJour = ouverte.FHeuresParJour;
        Dupont = Remplir.Ressource(G::Professeur, QStringLiteral("Dupont"));
        Remplir.Relier(Dupont, Dupont);
        // Monday, the third to sixth places, weeks 1 and 2.
        Cours = Remplir.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, 2, 4, V::Semaines(1, 2));
        Remplir.RelationCours(Cours, Dupont, V::Semaines(1, 2));
        TypeFichierExterne f;
        Autre.XiFichierExterne()->InitialiserArticle(f);
        f.Genre = TXiDocumentJoint::GenreFichierExterne;
        // The path puts a folder named after the teacher's Ident before the file name; the
        // documents case expects the file name alone.
        f.CheminRelatif = QString::number(Autre.XiRessource()->Get(Dupont).Ident) + QStringLiteral("\\plan.pdf");
        f.Taille = 10;
        TypeDocumentJoint d;
        Autre.XiDocumentJoint()->InitialiserArticle(d);
        d.NumeroRessource = Dupont;
        // The file row has to be created first, since CreerCS returns the number that links the
        // document to it.
        d.NumeroFichierExterne = Autre.XiFichierExterne()->CreerCS(f);
        Autre.XiDocumentJoint()->CreerCS(d);
    }

    // The open base, the process's current one.
    test::TBaseEssaiRelations F;
    test::TTraductionsEssai Traductions;
    // The second base, beside it.
    test::TBaseOVNetEssai Image;
    TBaseXiOV& Autre = *Image.BaseXi;
    test::TRemplissageBaseEssai Remplir{&Autre};
    uint32_t Dupont = 0;
    uint32_t Cours = 0;
};

TEST_F(ReglesSurUneAutreBase, ChaqueRegleRepondLesLignesDeLaBaseDonnee)
{
    ASSERT_EQ(DonnerBaseXiOVCourante(), F.Base) << "the fixture's first base is the open one";
    // Brings a list of numbers to one comma-separated text, so that rules with different result
    // types can share the QString signature of the table.
    const auto enTexte = [](const std::vector<uint32_t>& ANumeros) {
        QStringList t;
        for (uint32_t n : ANumeros)
            t << QString::number(n);
        return t.join(u',');
    };
    struct Cas
    {
        const char* Nom;
        // The rule over a base, for the resource of that number (its cursor put on it first).
        std::function<QString(TBaseXiOV&, uint32_t)> Regle;
        // Worked out once, while the table is built, from the rows of the second base.
        QString Attendu;
    };
    const Cas cas[] = {
        {"les cours d'une ressource",
         [&](TBaseXiOV& ABaseDemandee, uint32_t ARessource) {
             return enTexte(ListerCoursDeRessourceSurDomaine(ABaseDemandee, ARessource, false, false, false, 0, false,
                                                             DomainePlein));
         },
         QString::number(Cours)},
        {"les ressources du cours courant",
         [&](TBaseXiOV& ABaseDemandee, uint32_t) {
             // This rule starts from the course cursor, so the case places it itself. Run over the
             // open base, it looks up the same course number there.
             ABaseDemandee.XiCours()->_Courant()->Acceder(Cours);
             std::vector<uint32_t> vues;
             ParcourirRessourcesDuCoursCourant(
                 ABaseDemandee,
                 [&](void*) {
                     vues.push_back(ABaseDemandee.XiRessource()->_Courant()->Numero());
                     return false;
                 },
                 nullptr, false, DomainePlein, false);
             return enTexte(vues);
         },
         QString::number(Dupont)},
        {"le cumul d'une semaine",
         [](TBaseXiOV& ABaseDemandee, uint32_t ARessource) {
             // Week 1 holds one session of 4 places: at 2 places per hour that is 4 × 60 / 2 = 120
             // minutes.
             return QString::number(DureeRessourceSurSemaine(ABaseDemandee, ARessource, 1));
         },
         QString::number(4 * 60 / int(F.Base->ParametresTemps()->PlacesParHeure()))},
        {"l'occupation recalculée, écrite dans la ressource",
         [](TBaseXiOV& ABaseDemandee, uint32_t) {
             // Stores its result in the resource row, hence the read back by number. The course
             // runs in two weeks, so at 2 places per hour 240 minutes are expected. Writing to the
             // wrong base would show in the occupations of the snapshot.
             MettreAJourTauxOccupationRessourceCourante(ABaseDemandee);
             const uint32_t r = ABaseDemandee.XiRessource()->_Courant()->Numero();
             return QString::number(ABaseDemandee.XiRessource()->Get(r).TauxOccupation1);
         },
         QString::number(2 * 4 * 60 / int(F.Base->ParametresTemps()->PlacesParHeure()))},
        {"les places occupées",
         [](TBaseXiOV& ABaseDemandee, uint32_t) {
             // One zeroed entry for each place of the week; entries that still decode to
             // occupation number 0 after the call are left out of the text.
             TypeTableauParPlace t(PlacesParSemaineCourantes(ABaseDemandee), 0u);
             // Only week 1 is asked for. The course starts at place 2 and lasts 4 places, so
             // places 2 to 5 must carry its number; arg replaces all four %1 with it.
             CalculerRubriqueSurDomaine(ABaseDemandee, V::Semaines(1, 1), t, false);
             QStringList places;
             for (size_t p = 0; p < t.size(); ++p)
                 if (NumeroOccupation(t[p]) != 0)
                     places << QString::number(p) + u'=' + QString::number(NumeroOccupation(t[p]));
             return places.join(u',');
         },
         QStringLiteral("2=%1,3=%1,4=%1,5=%1").arg(Cours)},
        {"le texte d'une semaine",
         [](TBaseXiOV& ABaseDemandee, uint32_t) { return TexteSemaineAvecDates(ABaseDemandee, 1); },
         TexteSemaineAvecDates(Autre, 1)},
        {"les documents joints",
         [](TBaseXiOV& ABaseDemandee, uint32_t ARessource) {
             return TDocumentJoint::StrDocumentsJointsRessourceNumero(ABaseDemandee, ARessource);
         },
         QStringLiteral("plan.pdf")},
    };
    // The two bases' texts of week 1 differ, or the calendar case would tell nothing.
    ASSERT_NE(TexteSemaineAvecDates(Autre, 1), TexteSemaineAvecDates(*F.Base, 1));
    for (const Cas& c : cas) {
        // All cases share the assertions below, so the trace is what tells which rule failed.
        SCOPED_TRACE(c.Nom);
        // Both cursors are put back at each turn, because the last check of the previous turn ran
        // a rule over the open base and may have moved them. The snapshot is taken after this,
        // just before the rule runs on the other base.
        F.Base->XiRessource()->_Courant()->Acceder(F.Petit);
        F.Base->XiCours()->_Courant()->Acceder(F.MathsA);
        const TEtatBaseOuverte avant = EtatDe(*F.Base);
        ASSERT_TRUE(Autre.XiRessource()->_Courant()->Acceder(Dupont));
        EXPECT_EQ(c.Regle(Autre, Dupont), c.Attendu);
        // Has to come before the rule is run on the open base, which may rightly change its
        // cursors and its stored occupations.
        EXPECT_EQ(EtatDe(*F.Base), avant) << "the open base was touched";
        // The same rule over the open base answers its own rows, not the second base's.
        ASSERT_TRUE(F.Base->XiRessource()->_Courant()->Acceder(F.Petit));
        // Guards against a rule that ignores its base argument: it would give the same answer for
        // both bases, and the check above alone might not show it.
        EXPECT_NE(c.Regle(*F.Base, F.Petit), c.Attendu);
    }
}

} // namespace
} // namespace orv

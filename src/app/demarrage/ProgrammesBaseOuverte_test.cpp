// The programmes display on a base the program opened: the program started on a copy of the
// reference base with the guest connected, a teacher of the test's own with one placed course of
// a subject to a class made in a committed transaction, the teacher selected in the teachers'
// list; the display form the program registered for "PROGRAMME" shows his service, and a
// programme created for him and dropped on that service is associated with it in the base.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "controls/testing/ClicsEssai.h"

#include "business/programmes/Programmes.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "data/base/NetBaseTrans.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/Programme.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/programmes/EcrAffProgramme.h"
#include "screens/programmes/EcrAffProgrammeService.h"
#include "screens/programmes/SupAffProgramme.h"
#include "screens/programmes/SupAffProgrammeService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/testing/DomaineEssai.h"

#include <QCoreApplication>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// Article numbers in the opened base, with 0 standing for "none". Prof is what the tests select in
// the teachers' list. Matiere stays 0 when the base has no subject with a label, so the first test
// checks it before going on.
struct TServiceEssai
{
    uint32_t Prof = 0;
    uint32_t Classe = 0;
    uint32_t Matiere = 0;
    uint32_t Cours = 0;
};

// Opens no transaction of its own: the caller must have one open and commit it. The record is
// initialised for its kind before the name is set, so the fields the test does not care about hold
// the defaults of a teacher or a class.
uint32_t CreerRessourceEssai(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom)
{
    TypeRessource r;
    ABase.XiRessource()->InitialiserRessource(r, AGenre);
    r.Nom = ANom;
    return ABase.XiRessource()->CreerCS(r);
}

void RelierCours(TBaseXiOV& ABase, uint32_t ACours, uint32_t ARessource, TypeGenreRessource AGenre)
{
    TypeRelationCours rel;
    ABase.XiRelationCours()->InitialiserArticle(rel);
    rel.NumeroCours = ACours;
    rel.NumeroRessource = ARessource;
    rel.Genre = AGenre;
    // The same weeks as the course made by CreerServiceEssai. The two have to change together, or
    // the teacher or class would be attached to weeks on which the course does not take place.
    rel.DomaineRelation = test::Intervalle(3, 5);
    (void)ABase.XiRelationCours()->CreerCS(rel);
}

// A teacher and a class no other course names, and one placed course of a subject of the base
// between them on weeks 3 to 5.
TServiceEssai CreerServiceEssai(TNetBaseTrans& ANet, TBaseXiOV& ABase)
{
    TServiceEssai s;
    // One transaction covers the two resources, the course and its two relations. They reach the
    // base together at the Commit, and the display is built after that.
    IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
    s.Prof = CreerRessourceEssai(ABase, TypeGenreRessource::Professeur, QStringLiteral("Programme Essai"));
    s.Classe = CreerRessourceEssai(ABase, TypeGenreRessource::Classe, QStringLiteral("Classe Programme Essai"));
    // Takes the first subject that can be read and has a label, and stops there. The test needs a
    // named subject but does not depend on which one the reference base holds.
    for (const uint32_t m : ABase.XiMatiere()->NumerosArticles())
        if (TypeMatiere matiere; ABase.XiMatiere()->TryGet(m, matiere) && !matiere.Libelle.isEmpty()) {
            s.Matiere = m;
            break;
        }
    TypeCours c;
    ABase.XiCours()->InitialiserArticle(c);
    c.ParenteCours = TypeParenteCours::CoursSimple;
    c.Etat = TypeEtatCours::Pose;
    // Counted from the base's own grid rather than fixed: with 10 places a day it gives 11, past
    // the end of the first day.
    c.Place = ABase.ParametresTemps()->PlacesParJour() + 1;
    c.Duree = 1;
    c.DomaineCours = test::Intervalle(3, 5);
    c.DomainePotentiel = test::Intervalle(3, 5);
    // Has to agree with the interval above: weeks 3, 4 and 5 make 3.
    c.NombreSemaines = 3;
    c.NumeroMatiere = s.Matiere;
    c.EstVisualisable = true;
    c.DansDomaine = true;
    s.Cours = ABase.XiCours()->CreerCS(c);
    // The relations name the course by its number, so they can be written only after CreerCS has
    // returned it.
    RelierCours(ABase, s.Cours, s.Prof, TypeGenreRessource::Professeur);
    RelierCours(ABase, s.Cours, s.Classe, TypeGenreRessource::Classe);
    t->Commit();
    return s;
}

// The programmes display made from the frame registry over the program's world, shown in
// AEcran and filled; null when the display still shows the placeholder.
TFicheAffichageProgramme* MontrerProgrammesEssai(QWidget& AEcran, Possede<QWidget>& ACadre)
{
    AEcran.resize(1000, 700);
    // The registry is asked by class name and returns a plain widget, so the cast below is what
    // tells the real display from a placeholder. ACadre keeps the ownership: the pointer returned
    // by this function is valid until ACadre is reset.
    ACadre.reset(TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageProgramme::NomClasse),
                                                            &AEcran));
    auto* fiche = dynamic_cast<TFicheAffichageProgramme*>(ACadre.get());
    if (!fiche)
        return nullptr;
    fiche->setGeometry(AEcran.rect());
    AEcran.show();
    fiche->show();
    // Lets Qt deliver the pending show and layout events first, so the lists have their real sizes
    // when they are filled and later clicked by position.
    QCoreApplication::processEvents();
    fiche->ActualiserProgrammes();
    return fiche;
}

} // namespace

TEST(ProgrammesBaseOuverte, UnProgrammeDeposeSurUnServiceYEstAssocie)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TServiceEssai s = CreerServiceEssai(ANet, ABase);
        ASSERT_NE(s.Matiere, 0u);
        // The helper that builds the display receives no teacher. The current list kind and the
        // number selected in that list say whose services to show, so both are set before the
        // display is filled.
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne = s.Prof;

        QWidget ecran;
        // Declared after the screen, so it is destroyed before it even when an ASSERT leaves the
        // lambda early. The frame is also a Qt child of the screen, and this order keeps it from
        // being deleted twice.
        Possede<QWidget> cadre;
        TFicheAffichageProgramme* fiche = MontrerProgrammesEssai(ecran, cadre);
        ASSERT_NE(fiche, nullptr) << "l'affichage montre encore le cadre provisoire";
        TFicheAffichageProgrammeService* services = fiche->Services();
        ASSERT_NE(services, nullptr);
        ASSERT_GE(services->Table().NombreLignesAffichees(), 1);
        // Rows count from 1. Row 1 must be a service and not a heading, because the drop below
        // aims at it.
        ASSERT_TRUE(services->Table().Ligne(1)->EstLigneService());

        const TStatutOu<uint32_t> cree = CreerProgramme(ABase, s.Prof, QStringLiteral("Programme de l'essai"));
        ASSERT_TRUE(cree) << cree.Message().toStdString();
        const uint32_t p = cree.Valeur();
        // The programme was written straight to the base, so the table does not know it until it
        // is filled again. RangDe would not find it before that.
        fiche->ActualiserProgrammes();
        const int32_t rang = fiche->Table().RangDe(p, 0);
        ASSERT_GT(rang, 0);
        // The drop handler is given a position and no programme: the row clicked here is what
        // makes this programme the one being dropped.
        test::CliquerLigne(*fiche->ListeProgramme(), uint32_t(rang));

        TSXSkinListe* liste = services->ListeService();
        ASSERT_GT(liste->width(), 0);
        ASSERT_TRUE(liste->isVisible());
        // The first row under the fixed heading rows, which is row 1 of the services table. The
        // rectangle is in viewport coordinates, hence the conversion to screen coordinates for the
        // handler, which is called directly without simulating a mouse drag.
        const QRect cellule = liste->Liste()->CellRect(1, liste->FixedRows());
        fiche->ListeProgrammeSurSuppression(liste->Liste()->viewport()->mapToGlobal(cellule.center()));
        EXPECT_TRUE(ProgrammeAUnServiceAssocie(ABase, p))
            << programme.Messages.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(ABase.XiProgramme()->Existe(p));
        // Checks the display as well as the base: the service row must carry the programme without
        // another refresh by the test.
        EXPECT_EQ(services->Table().Ligne(1)->NumeroProgramme, p);
        cadre.reset();
    });
}

// The services are named as the connected user labels teachers in lists: here by their code only.
TEST(ProgrammesBaseOuverte, LesServicesNommentSelonLesLibellesDeLUtilisateur)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        const TServiceEssai s = CreerServiceEssai(ANet, ABase);
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            // The whole record is read, one field changed and the record written back, so the
            // teacher keeps his name and his other values.
            TypeRessource prof = ABase.XiRessource()->Get(s.Prof);
            prof.Code = QStringLiteral("PRGESS");
            ABase.XiRessource()->ModifierArticle(s.Prof, prof);
            t->Commit();
        }
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        // A reference into the live preferences of the connected user: writing to it changes how
        // teachers are labelled in lists from then on, so the former value is kept and put back
        // below.
        uint32_t& champs = parametres->LibellesAffichage.FPreferences[size_t(TypeCategorieRessource::CR_Enseignants)]
                                                                   [size_t(TypeGenreAffichage::GA_Liste)];
        const uint32_t avant = champs;
        // A set holding just the code, turned into the integer form the preferences store. The
        // name "Programme Essai" is left out, so the expected label is exactly "PRGESS".
        champs = ParametresAffichageEnCardinal(TypeParametresAffichage{TypeParametreAffichage::PAI_Code});
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne = s.Prof;

        QWidget ecran;
        Possede<QWidget> cadre;
        TFicheAffichageProgramme* fiche = MontrerProgrammesEssai(ecran, cadre);
        // Null is carried along here instead of asserted, since a failed ASSERT would leave the
        // lambda before the user's preference is restored.
        const TFicheAffichageProgrammeService* services = fiche ? fiche->Services() : nullptr;
        const TypeAffichageProgrammeService* service =
            services && services->Table().NombreLignesAffichees() >= 1 ? services->Table().Ligne(1) : nullptr;
        // Copied out before the frame goes: the row belongs to the services table and must not be
        // read after the reset. The later check on the row compares its pointer with null and does
        // not read through it.
        const QString nom = service ? service->NomProfesseur : QString();
        cadre.reset();
        champs = avant;
        ASSERT_NE(fiche, nullptr);
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(nom, QStringLiteral("PRGESS"));
    });
}

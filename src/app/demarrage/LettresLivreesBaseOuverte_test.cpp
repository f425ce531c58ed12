// The letter templates delivered with the program and the letter display as the program shows
// it (its address "COURRIERSSMS.COURRIERS.LETTRETYPE"), on bases the program opened with its
// French texts:
// - the four letters the build puts beside the program (ORV_DOSSIER_LETTRES_LIVREES) enter the
//   reference base that lacks them as it opens, each read back as a letter of its kind and
//   category whose every tag is a tag the letters know; the list shows the absence reports, the
//   letter display shows them read only, and "Créer les fichiers des lettres types par défaut
//   manquantes" stores a delivered file again over a damaged one;
// - what the user types in a letter and has not left yet goes into the copy he makes of it and
//   into the base he saves from the menu (reopened, the file holds it);
// - the same on the base of school size: its delivered templates made once only, a copy of one
//   written and saved.

#include "app/demarrage/LangueProgrammeEssai.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "core/serialisation/FluxSerialisable.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/messages/LettreType.h"
#include "mail/courrier/CourrierOV.h"
#include "mail/modeles/ClientLettresTypes.h"
#include "mail/rubriques/BaliseIgnore.h"
#include "mail/rubriques/RubriquesMessageOV.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"
#include "screens/messagerie/modeles/AffichageListeLettreType.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "screens/messagerie/modeles/FicheListeCourriers.h"
#include "storage/messages/NetLettres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

using namespace orv;

namespace {

using GenreLettre = TypeGenreIndividuMessage;
using CategorieLettre = TypeCategorieMessage;

// The delivered letters' folder the program looks in, for the test's time: the one beside the
// built program.
class TLettresLivreesEssai
{
public:
    TLettresLivreesEssai() : Dossier(qEnvironmentVariable("ORV_DOSSIER_LETTRES_LIVREES"))
    {
        DefinirDossierLettresTypesPredefinies(Dossier);
    }
    ~TLettresLivreesEssai() { DefinirDossierLettresTypesPredefinies(QString()); }
    TLettresLivreesEssai(const TLettresLivreesEssai&) = delete;
    TLettresLivreesEssai& operator=(const TLettresLivreesEssai&) = delete;

    QByteArray Contenu(const QString& ANom) const
    {
        QFile f(QDir(Dossier).filePath(ANom));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    const QString Dossier;
};

// The letter-template display shown by the display engine, as its tab shows it.
void MontrerAffichageLettresTypes()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    ASSERT_TRUE(moteur);
    (void)moteur->PermuterSurAdresse(QStringLiteral("COURRIERSSMS.COURRIERS.LETTRETYPE"), false);
    QCoreApplication::sendPostedEvents();
}

// The display's frame of that class (the screens declare no meta-object of their own: found by
// its exact type).
template <class T>
T* CadreMontre()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        for (QWidget* enfant : w->findChildren<QWidget*>())
            if (T* cadre = dynamic_cast<T*>(enfant))
                return cadre;
    return nullptr;
}

// The template picked in the list as a user clicks it; false when the list does not show it.
bool ChoisirLettreType(TFicheListeCourriers& AListe, uint32_t ANumero)
{
    const uint32_t rang = AListe.TableAffichage()->RangDuNumero(ANumero);
    if (rang == 0)
        return false;
    test::CliquerLigne(*AListe.Liste(), rang);
    QCoreApplication::sendPostedEvents();
    return true;
}

// ATexte typed at the end of the letter, as a user clicks in the editor, goes to its end and
// types; the editor must be on show and writable.
void TaperDansLaLettre(TFicheAffichageCourrier& AAffichage, const QString& ATexte)
{
    auto* editeur = AAffichage.FrameRichText()->findChild<QTextEdit*>();
    ASSERT_NE(editeur, nullptr);
    ASSERT_TRUE(editeur->isVisible()) << test::NomEtCache(*editeur);
    ASSERT_FALSE(editeur->isReadOnly()) << "the letter is read only";
    QTest::mouseClick(editeur->viewport(), Qt::LeftButton, {}, editeur->viewport()->rect().center());
    QTest::keyClick(editeur, Qt::Key_End, Qt::ControlModifier);
    test::TaperLesTouches(*editeur, ATexte);
}

// The text of a template's letter as the base holds it; empty when it cannot be read.
QString TexteLettreDeLaBase(TBaseXiOV& ABase, uint32_t ANumero)
{
    QTextDocument document;
    TCourrierOV lettre(TContexteRubriques{&ABase, {}, {}}, &document);
    return lettre.LireCourrierDeLettreTypeNumero(ANumero) ? document.toPlainText() : QString();
}

// The delivered templates of the base by their file name.
std::map<QString, uint32_t> LettresTypesLivrees(TBaseXiOV& ABase)
{
    std::map<QString, uint32_t> r;
    TXiLettreTypeOV* t = ABase.XiLettreType();
    for (uint32_t n : t->NumerosArticles())
        if (t->Get(n)._OrigineCreation != int32_t(TypeOrigineCreationLettreType::OCLT_Utilisateur))
            r[ABase.XiFichierExterne()->NomFichier(t->Get(n).NumeroFichierExterne)] = n;
    return r;
}

struct TypeLettreLivreeAttendue
{
    const char* Fichier;
    GenreLettre Genre;
    CategorieLettre Categorie;
    const char* Extrait;
};

const TypeLettreLivreeAttendue LettresLivreesAttendues[] = {
    {"ENS_MOTDEPASSE.COU", GenreLettre::GIM_Enseignant, CategorieLettre::CM_MotDePasse, "codes d'accès personnels"},
    {"ETU_MOTDEPASSE.COU", GenreLettre::GIM_Etudiant, CategorieLettre::CM_MotDePasse, "codes d'accès personnels"},
    {"ETU_RELEVEABS.COU", GenreLettre::GIM_Etudiant, CategorieLettre::CM_Absence, "relevé de vos absences"},
    {"PAR_RELEVEABS.COU", GenreLettre::GIM_Parent, CategorieLettre::CM_Absence, "relevé des absences de"},
};

} // namespace

TEST(LettresLivreesBaseOuverte, LesLettresLivreesEntrentDansLaBaseEtSeRestaurent)
{
    TLettresLivreesEssai livrees;
    ASSERT_FALSE(livrees.Dossier.isEmpty()) << "ORV_DOSSIER_LETTRES_LIVREES names the delivered letters' folder";
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement)) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    std::map<QString, uint32_t> modeles;
    bool listees = false, affichee = false, lectureSeule = false, restauree = false, abimee = false;
    QStringList inconnues;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ReinitialiserInfosListes();
        modeles = LettresTypesLivrees(ABase);
        const Possede<TBaliseIgnore> connues = TRubriquesMessageOV(TContexteRubriques{&ABase, {}, {}}).ConstruireBaliseIgnore();
        for (const TypeLettreLivreeAttendue& a : LettresLivreesAttendues) {
            const QString nom = QString::fromLatin1(a.Fichier);
            SCOPED_TRACE(a.Fichier);
            ASSERT_TRUE(modeles.count(nom)) << "made at the opening from the delivered file";
            const uint32_t n = modeles[nom];
            EXPECT_FALSE(ABase.XiLettreType()->EstModifiable(n));
            EXPECT_TRUE(ABase.XiLettreType()->AvecFichierPresentArticleNumero(n));
            QTextDocument document;
            TCourrierOV lettre(TContexteRubriques{&ABase, {}, {}}, &document);
            ASSERT_TRUE(lettre.LireCourrierDeLettreTypeNumero(n));
            EXPECT_EQ(lettre._GenreDestinataire(), EnumEnEntierStocke(a.Genre));
            EXPECT_EQ(lettre._Categorie(), EnumEnEntierStocke(a.Categorie));
            EXPECT_TRUE(lettre.EnveloppeAFenetre());
            EXPECT_TRUE(lettre.EnteteEtablissement());
            EXPECT_TRUE(document.toPlainText().contains(QString::fromUtf8(a.Extrait))) << document.toPlainText().toStdString();
            int32_t balises = 0;
            const QRegularExpression balise(QStringLiteral("«[^«»]*»"));
            for (auto it = balise.globalMatch(document.toPlainText()); it.hasNext(); ++balises)
                if (const QString b = it.next().captured(); !connues->Contient(b))
                    inconnues << QStringLiteral("%1 %2").arg(nom, b);
            EXPECT_GT(balises, 10);
        }

        // The list shows the absence reports (the password letters are merged elsewhere), the
        // letter display the students' one, read only.
        MontrerAffichageLettresTypes();
        auto* liste = CadreMontre<TFicheListeCourriers>();
        ASSERT_NE(liste, nullptr);
        const uint32_t etudiants = modeles[QStringLiteral("ETU_RELEVEABS.COU")];
        const uint32_t parents = modeles[QStringLiteral("PAR_RELEVEABS.COU")];
        listees = liste->TableAffichage()->RangDuNumero(parents) != 0 && ChoisirLettreType(*liste, etudiants);
        TFicheAffichageCourrier* affichage = CadreMontre<TFicheAffichageCourrier>();
        ASSERT_NE(affichage, nullptr);
        affichee = affichage->EstPageCourrierActive() && affichage->NoLettreType() == etudiants;
        const QTextEdit* editeur = affichage->FrameRichText()->findChild<QTextEdit*>();
        lectureSeule = editeur && editeur->isReadOnly();

        // The parents' file damaged, then stored again by the developer command.
        ChoisirLettreType(*liste, parents);
        TFluxSerialisable autre;
        autre.SetDonnees(QByteArray("{\\rtf1 Lettre abîmée}"));
        abimee = ModifierStreamFichierLettreType(ABase, parents, &autre, false).EstSucces();
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdLettreTypeDefautManquanteClick);
        Possede<TFluxSerialisable> relu;
        restauree = RecupererStreamLettreType(ABase, parents, relu).EstSucces() && relu
                    && relu->Donnees() == livrees.Contenu(QStringLiteral("PAR_RELEVEABS.COU"));
        ReinitialiserInfosListes();
    });
    test::ReinitialiserLangueProgrammeEssai();
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(modeles.size(), 4u);
    EXPECT_TRUE(inconnues.isEmpty()) << inconnues.join(u'|').toStdString();
    EXPECT_TRUE(listees) << "both absence reports under their kinds' titles";
    EXPECT_TRUE(affichee);
    EXPECT_TRUE(lectureSeule) << "a delivered letter is not edited";
    EXPECT_TRUE(abimee);
    EXPECT_TRUE(restauree) << "the delivered file stored again";
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
}

namespace {

struct TypeLettreEcriteEssai
{
    uint32_t Source = 0;
    uint32_t Copie = 0;
    QString TexteCopie;
    bool Enregistree = false;
};

// On the letter display shown by the program: ASource's letter typed in (ASansFichier: a blank
// letter written for it first), copied without leaving it, the copy's letter typed in, then the
// base saved from the menu, the display still on show.
void EcrireCopierEtEnregistrer(test::TProgrammeSurBaseEssai& AProgramme, TBaseXiOV& ABase, uint32_t ASource,
                               TypeLettreEcriteEssai& AResultat)
{
    AResultat.Source = ASource;
    MontrerAffichageLettresTypes();
    auto* liste = CadreMontre<TFicheListeCourriers>();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(ChoisirLettreType(*liste, ASource));
    TFicheAffichageCourrier* affichage = CadreMontre<TFicheAffichageCourrier>();
    ASSERT_NE(affichage, nullptr);
    if (!affichage->EstPageCourrierActive())
        test::CliquerBouton(*affichage->BoutonReattribuerLettre());
    ASSERT_TRUE(affichage->EstPageCourrierActive());
    // A delivered template is made editable by the developer command of the menu.
    if (!ABase.XiLettreType()->EstModifiable(ASource))
        AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdLettreTypeDefautEditableClick);
    TaperDansLaLettre(*affichage, QStringLiteral(" Premier ajout"));

    const std::vector<uint32_t> avant = ABase.XiLettreType()->NumerosArticles();
    test::CliquerBouton(*liste->BoutonDupliquer());
    for (const uint32_t n : ABase.XiLettreType()->NumerosArticles())
        if (std::find(avant.begin(), avant.end(), n) == avant.end())
            AResultat.Copie = n;
    ASSERT_NE(AResultat.Copie, 0u) << "\"Dupliquer\" makes the copy";
    AResultat.TexteCopie = TexteLettreDeLaBase(ABase, AResultat.Copie);
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(affichage->NoLettreType(), AResultat.Copie) << "the display follows the copy the list selects";
    TaperDansLaLettre(*affichage, QStringLiteral(" Second ajout"));
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdEnregistrerClick);
    AResultat.Enregistree = !affichage->FrameRichText()->Courrier()->CourrierModifier();
    ReinitialiserInfosListes();
}

} // namespace

TEST(LettresLivreesBaseOuverte, LaLettreEnCoursEntreDansLaCopieEtDansLaBaseEnregistree)
{
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement)) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    TypeLettreEcriteEssai ecrite;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ReinitialiserInfosListes();
        // The reference base's template "Relevé d'absences", whose file the copy does not hold.
        const std::vector<uint32_t> numeros = ABase.XiLettreType()->NumerosArticles();
        ASSERT_FALSE(numeros.empty());
        EcrireCopierEtEnregistrer(programme, ABase, numeros.front(), ecrite);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(ecrite.TexteCopie.contains(QStringLiteral("Premier ajout"))) << ecrite.TexteCopie.toStdString();
    EXPECT_TRUE(ecrite.Enregistree) << "the letter stored by the save";

    QString source, copie;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        source = TexteLettreDeLaBase(ABase, ecrite.Source);
        copie = TexteLettreDeLaBase(ABase, ecrite.Copie);
    });
    test::ReinitialiserLangueProgrammeEssai();
    EXPECT_TRUE(source.contains(QStringLiteral("Premier ajout"))) << source.toStdString();
    EXPECT_FALSE(source.contains(QStringLiteral("Second ajout")));
    EXPECT_TRUE(copie.contains(QStringLiteral("Premier ajout Second ajout"))) << copie.toStdString();
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
}

TEST(LettresLivreesBaseOuverte, SurLaBaseDeTailleEcoleLesLettresLivreesSeCopientEtSEnregistrent)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    TLettresLivreesEssai livrees;
    ASSERT_FALSE(livrees.Dossier.isEmpty()) << "ORV_DOSSIER_LETTRES_LIVREES names the delivered letters' folder";
    test::ReinitialiserLangueProgrammeEssai();
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer(source));
    ASSERT_TRUE(test::ChargerFrancaisEssai(programme.Environnement)) << "ORV_DOSSIER_MODULE_FRANCAIS names no folder holding the French module";
    TypeLettreEcriteEssai ecrite;
    size_t livreesALOuverture = 0;
    QString libelleCopie;
    bool copieModifiable = false;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ReinitialiserInfosListes();
        const std::map<QString, uint32_t> modeles = LettresTypesLivrees(ABase);
        livreesALOuverture = modeles.size();
        const auto releve = modeles.find(QStringLiteral("ETU_RELEVEABS.COU"));
        ASSERT_NE(releve, modeles.end());
        EcrireCopierEtEnregistrer(programme, ABase, releve->second, ecrite);
        libelleCopie = ABase.XiLettreType()->GetLibelle(ecrite.Copie);
        copieModifiable = ABase.XiLettreType()->EstModifiable(ecrite.Copie);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_EQ(livreesALOuverture, 4u);
    EXPECT_EQ(libelleCopie, QStringLiteral("Copie de Relevé d'absences"));
    EXPECT_TRUE(copieModifiable) << "a copy is the user's template";
    EXPECT_TRUE(ecrite.TexteCopie.contains(QStringLiteral("Premier ajout"))) << ecrite.TexteCopie.toStdString();
    EXPECT_TRUE(ecrite.Enregistree);

    size_t livreesRouverte = 0;
    QString copie;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        livreesRouverte = LettresTypesLivrees(ABase).size();
        copie = TexteLettreDeLaBase(ABase, ecrite.Copie);
    });
    test::ReinitialiserLangueProgrammeEssai();
    EXPECT_EQ(livreesRouverte, 4u) << "the delivered templates are made once";
    EXPECT_TRUE(copie.contains(QStringLiteral("Premier ajout Second ajout"))) << copie.toStdString();
    EXPECT_TRUE(copie.contains(QStringLiteral("relevé de vos absences"))) << copie.toStdString();
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
}

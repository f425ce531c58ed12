// The recent-bases lists over a temporary settings store: numbering and captions, entries whose
// file is gone dropped and the stored list compacted from the items' own paths, the settings
// item alone without entries, and the dialog that sets how many bases are remembered.

#include "display/menus/SXReouvertureBases.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "core/fichiers/RegistreApplication.h"
#include "display/menus/FicheNombreBases.h"
#include "display/menus/Module.h"
#include "display/menus/TableItemsMenus.h"
#include "platform/system/MagasinReglages.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

using namespace orv;

namespace {

// Gives each test its own temporary settings store and an empty menu. A test sets the number with
// Nombre, stores entries with Base, then builds and refreshes the lists and compares the menu with
// the stored values.
class ReouvertureBases : public ::testing::Test
{
protected:
    ReouvertureBases()
    {
        // This call declares the strings only once per process; the next line declares them again
        // for each test.
        InitialiserModule_display_menus();
        DeclarerResourceStringsMenus();
        // The roots are set before the registry is initialised, so that it works on the temporary
        // folder.
        TMagasinReglages::DefinirRacines(FDossier.filePath(QStringLiteral("machine")), FDossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
    }
    ~ReouvertureBases() override
    {
        // The registry is released while the roots still point to the folder, which is deleted
        // afterwards, when the members are destroyed.
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    // A base file that exists, stored as "Base N".
    QString Base(int ANumero, bool AExiste = true)
    {
        const QString chemin = QDir(FDossier.path()).filePath(QStringLiteral("base%1.orv").arg(ANumero));
        // Opening for writing creates the file, empty. With AExiste false the path is stored all
        // the same, which gives an entry whose file is missing.
        if (AExiste) {
            QFile f(chemin);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EcrireValeurSession(QStringLiteral("Base %1").arg(ANumero), chemin);
        return chemin;
    }
    // To be called before a menu is built, since the number of its items comes from here.
    void Nombre(int ANombre)
    {
        DefinirNombreBasesMemorisees(ANombre);
        EcrireNombreBasesMemorisees();
    }
    // Texts in menu order. A hidden numbered item leaves no trace in the result, so the tests can
    // compare just what a user would see.
    QStringList Visibles() const
    {
        QStringList textes;
        for (const QAction* a : Menu.actions())
            if (a->isVisible() && !a->isSeparator())
                textes << a->text();
        return textes;
    }

    QTemporaryDir FDossier;
    QMenu Menu;
    TItemsBasesRecentes Items;
};

// With 12 bases, numbers 1 to 9 take a leading blank to line up with 10 to 12: " 1:  path", then
// "10:  path". With 9 bases no number has it.
TEST_F(ReouvertureBases, NumerosAlignesAuDelaDeNeufBases)
{
    struct TCas
    {
        int Nombre;
        // Last number that carries the leading blank; 0 for none.
        int AvecBlanc;
    };
    // Both cases build on the same Items and Menu, so the second also checks that going from 12 to
    // 9 leaves no former item behind: 11 actions are expected, not 25.
    for (const TCas& c : {TCas{12, 9}, TCas{9, 0}}) {
        Nombre(c.Nombre);
        QStringList chemins;
        for (int n = 1; n <= c.Nombre; ++n)
            chemins << Base(n);
        TReouvertureBases reouverture;
        reouverture.ConstruireMenuBasesRecentes(Items, &Menu);
        reouverture.ActualiserMenuBasesRecentes(Items);
        for (int n = 1; n <= c.Nombre; ++n) {
            // Number n sits at index n - 1. The assertion stops the test before a null item is
            // dereferenced below.
            const QAction* a = Items[size_t(n - 1)].data();
            ASSERT_NE(a, nullptr);
            const QString attendu = (n <= c.AvecBlanc ? QStringLiteral(" ") : QString()) +
                                    QStringLiteral("%1:  %2").arg(n).arg(chemins[n - 1]);
            EXPECT_EQ(a->text(), attendu) << c.Nombre << " " << n;
            EXPECT_EQ(TagItem(*a), n);
            EXPECT_EQ(TReouvertureBases::CheminItem(*a), chemins[n - 1]);
        }
        // The numbered items, a separator, the settings item.
        EXPECT_EQ(Menu.actions().size(), c.Nombre + 2);
        // Actions count from 0, so index 12 is the one after twelve numbered items.
        EXPECT_TRUE(Menu.actions().at(c.Nombre)->isSeparator());
        EXPECT_EQ(Menu.actions().last()->text(), QStringLiteral("Paramétrage..."));
    }
}

// Base 2 is stored without a file. The refresh drops it, and base 3 takes number 2 both in the
// menu and in the store.
TEST_F(ReouvertureBases, UneBaseDisparueEstRetireeEtLesAutresRemontent)
{
    Nombre(5);
    const QString b1 = Base(1);
    Base(2, false);
    const QString b3 = Base(3);
    TReouvertureBases reouverture;
    reouverture.ConstruireMenuBasesRecentes(Items, &Menu);
    reouverture.ActualiserMenuBasesRecentes(Items);
    EXPECT_EQ(Visibles(), (QStringList{QStringLiteral("1:  ") + b1, QStringLiteral("2:  ") + b3, QStringLiteral("Paramétrage...")}));
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 1")), b1);
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 2")), b3);
    // Slot 3, freed by the move, and slot 4, which had no entry, both read as one blank and not as
    // an empty string.
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 3")), QStringLiteral(" "));
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 4")), QStringLiteral(" "));
    // Refreshed again: nothing moves.
    reouverture.ActualiserMenuBasesRecentes(Items);
    EXPECT_EQ(Visibles().size(), 3);
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 2")), b3);
}

// Two menus refreshed by one call share the file checks: three stored paths give three calls of
// Accessible, not six.
TEST_F(ReouvertureBases, LesTroisListesSurUneLecture)
{
    Nombre(3);
    const QString b1 = Base(1);
    Base(2, false);
    const QString b3 = Base(3);
    TSourceBasesRecentes source;
    int verifications = 0;
    source.Accessible = [&verifications](const QString& A) {
        ++verifications;
        return QFileInfo::exists(A);
    };
    TReouvertureBases reouverture(source);
    QMenu autre;
    TItemsBasesRecentes autres;
    reouverture.ConstruireMenuBasesRecentes(Items, &Menu);
    reouverture.ConstruireMenuBasesRecentes(autres, &autre);
    reouverture.ActualiserMenusBasesRecentes({&Items, &autres});
    EXPECT_EQ(verifications, 3);
    for (const TItemsBasesRecentes* liste : {&Items, &autres}) {
        // Base 3 has moved to index 1 in both lists; the third item still exists but is hidden.
        EXPECT_EQ((*liste)[1]->text(), QStringLiteral("2:  ") + b3);
        EXPECT_FALSE((*liste)[2]->isVisible());
    }
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 2")), b3);
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 3")), QStringLiteral(" "));
}

// Captions are rewritten here to show that neither the stored list nor a click depends on their
// text.
TEST_F(ReouvertureBases, UnLibelleChangeGardeLeBonChemin)
{
    Nombre(3);
    const QString b1 = Base(1);
    const QString b2 = Base(2);
    const QString b3 = Base(3);
    TReouvertureBases reouverture;
    QStringList ouverts;
    reouverture.OnClickItemNumerote = [&ouverts](QAction* A) { ouverts << TReouvertureBases::CheminItem(*A); };
    reouverture.ConstruireMenuBasesRecentes(Items, &Menu);
    reouverture.ActualiserMenuBasesRecentes(Items);
    // A mnemonic and a translated prefix, as a translation or the menu may write them.
    Items[0]->setText(QStringLiteral("&1: ouvrir : ") + b1);
    Items[2]->setText(QStringLiteral("Base n°3 :  ") + b3);
    // Removed after the first refresh, so the second one has to move base 3 into slot 2 while the
    // captions of items 1 and 3 are altered.
    QFile::remove(b2);
    reouverture.ActualiserMenuBasesRecentes(Items);
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 1")), b1);
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 2")), b3);
    EXPECT_EQ(LireValeurSession(QStringLiteral("Base 3")), QStringLiteral(" "));
    // This caption holds no path at all, yet the click on it must still give b3.
    Items[1]->setText(QStringLiteral("&Réouvrir : autre chose"));
    Items[0]->trigger();
    Items[1]->trigger();
    EXPECT_EQ(ouverts, (QStringList{b1, b3}));
}

TEST_F(ReouvertureBases, SansBaseSeulLItemDeParametrage)
{
    Nombre(4);
    TReouvertureBases reouverture;
    reouverture.ConstruireMenuBasesRecentes(Items, &Menu);
    reouverture.ActualiserMenuBasesRecentes(Items);
    EXPECT_EQ(Visibles(), QStringList{QStringLiteral("Paramétrage...")});
    // The separator has nothing above it: the menu folds it away.
    QAction* separateur = Menu.actions().at(4);
    // Index 4 comes right after the four numbered items, 0 to 3.
    ASSERT_TRUE(separateur->isSeparator());
    // The menu is shown and its events handled so that it is laid out before the separator's
    // geometry is read.
    Menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    EXPECT_TRUE(Menu.actionGeometry(separateur).isEmpty());
    Menu.hide();
    // Rebuilt, the former items go.
    reouverture.ConstruireMenuBasesRecentes(Items, &Menu);
    // Four numbered items, the separator and the settings item; 12 would mean that the second
    // construction had added to the first.
    EXPECT_EQ(Menu.actions().size(), 6);
}

// Base creates the file of the first path; the suffix turns it into a path that no file in the new
// folder has.
TEST_F(ReouvertureBases, FichierAbsentOuPresent)
{
    const QString present = Base(1);
    EXPECT_TRUE(BaseRecenteAccessible(present));
    EXPECT_FALSE(BaseRecenteAccessible(present + QStringLiteral(".absent")));
}

// The mount nearest to the path decides, by its file system type. The one on /mnt/bases/locales is
// ext4 inside an nfs4 mount, so a base there is local although its source is written like a share.
TEST_F(ReouvertureBases, MontagesReseauReconnus)
{
    // Laid out like the mount table of Linux: source, mount point, type, options. That format
    // writes a space in a path as an octal escape, which the function has to decode to match
    // "/mnt/mes bases".
    const QByteArray table = "sysfs /sys sysfs rw 0 0\n"
                             "/dev/sda1 / ext4 rw 0 0\n"
                             "srv:/export /mnt/bases nfs4 rw 0 0\n"
                             "//srv/partage /mnt/bases/locales ext4 rw 0 0\n"
                             "//srv/eco /mnt/mes\\040bases cifs rw 0 0\n"
                             "//srv/b /mnt/basesb cifs rw 0 0\n";
    struct TCas
    {
        const char* Chemin;
        bool Reseau;
    };
    // Mount points match by whole folder names: /mnt/bases itself is on the network, while
    // /mnt/basesc/a.orv is not, although its path begins with the same letters.
    const TCas cas[] = {
        {"/home/u/lycee.orv", false},        {"/mnt/bases/lycee.orv", true},
        {"/mnt/bases/locales/a.orv", false}, {"/mnt/mes bases/a.orv", true},
        {"/mnt/bases", true},                {"/mnt/basesc/a.orv", false},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(CheminSurMontageReseau(QString::fromUtf8(c.Chemin), table), c.Reseau) << c.Chemin;
}

TEST_F(ReouvertureBases, UnServeurMuetNeRetientPasLeMenu)
{
    // Late: shown unchecked, without waiting for the answer.
    QElapsedTimer chrono;
    chrono.start();
    // The check takes 400 ms and would answer false, against a limit of 50 ms, so true can only
    // come from the delay running out.
    EXPECT_TRUE(ExisteAvantDelai(QStringLiteral("/mnt/x.orv"), 50, [](const QString&) {
        QThread::msleep(400);
        return false;
    }));
    // Under 400 ms, the call has returned before the check ended; the room above 50 ms allows for
    // a slow machine.
    EXPECT_LT(chrono.elapsed(), 350);
    // In time: the answer counts.
    EXPECT_FALSE(ExisteAvantDelai(QStringLiteral("/mnt/x.orv"), 2000, [](const QString&) { return false; }));
    EXPECT_TRUE(ExisteAvantDelai(QStringLiteral("/mnt/x.orv"), 2000, [](const QString&) { return true; }));
}

// Takes one dialog from 3 to 5 and validates it, then cancels a second one set to 10.
TEST_F(ReouvertureBases, DialogueDuNombreDeBases)
{
    Nombre(3);
    for (int n = 1; n <= 3; ++n)
        Base(n);
    TReouvertureBases reouverture;
    int reconstructions = 0;
    // Rebuilds without refreshing, which is why the numbered items are still hidden right after
    // validation.
    reouverture.OnReconstruire = [&] {
        ++reconstructions;
        reouverture.ConstruireMenuBasesRecentes(Items, &Menu);
    };
    reouverture.ConstruireMenuBasesRecentes(Items, &Menu);
    TFicheNombreBases fiche(reouverture.Source(), reouverture.OnReconstruire);
    fiche.Preparer();
    EXPECT_EQ(fiche.ComboNombreBases()->count(), 20);
    EXPECT_EQ(fiche.ComboNombreBases()->currentText(), QStringLiteral("3"));
    // The number in force: nothing to validate.
    EXPECT_FALSE(fiche.BtnValider()->isEnabled());
    // Index 4 is the number 5 and index 2 the number 3 in force, so the button goes on, off, then
    // on again.
    fiche.ComboNombreBases()->ChangeIndex(4);
    EXPECT_TRUE(fiche.BtnValider()->isEnabled());
    fiche.ComboNombreBases()->ChangeIndex(2);
    EXPECT_FALSE(fiche.BtnValider()->isEnabled());
    fiche.ComboNombreBases()->ChangeIndex(4);
    test::TPiloteBoites pilote;
    // The click is prepared before Afficher, which is modal and returns only once the dialog is
    // closed.
    pilote.Puis([&](QWidget&) { test::CliquerBouton(*fiche.BtnValider()); });
    fiche.Afficher();
    EXPECT_TRUE(fiche.Valide());
    // Checked twice: the number in force, then the text written to the store.
    EXPECT_EQ(NombreBasesMemorisees(), 5);
    EXPECT_EQ(LireValeurSession(QStringLiteral("NombreBasesMemorisees")), QStringLiteral("5"));
    EXPECT_EQ(reconstructions, 1);
    // Five hidden numbered items, a separator, the settings item.
    ASSERT_EQ(Menu.actions().size(), 7);
    for (int n = 0; n < 5; ++n) {
        EXPECT_FALSE(Menu.actions().at(n)->isVisible());
        EXPECT_EQ(TagItem(*Menu.actions().at(n)), n + 1);
    }
    // The refresh then shows those that have a stored path.
    reouverture.ActualiserMenuBasesRecentes(Items);
    // Three stored bases for five numbered items, plus the settings item.
    EXPECT_EQ(Visibles().size(), 4);

    // Cancelled: nothing written.
    TFicheNombreBases annulee(reouverture.Source(), reouverture.OnReconstruire);
    annulee.Preparer();
    // Index 9 would be the number 10; after Annuler the number in force must still be 5.
    annulee.ComboNombreBases()->ChangeIndex(9);
    pilote.Puis([&](QWidget&) { test::CliquerBouton(*annulee.BtnAnnuler()); });
    annulee.Afficher();
    EXPECT_FALSE(annulee.Valide());
    EXPECT_EQ(NombreBasesMemorisees(), 5);
}

TEST_F(ReouvertureBases, LeParametrageOuvreLeDialogueModal)
{
    Nombre(2);
    TReouvertureBases reouverture;
    reouverture.ConstruireMenuBasesRecentes(Items, &Menu);
    bool vu = false;
    // Armed before the trigger, which does not return while the modal dialog is open. The callback
    // runs in the dialog's own event loop, finds it among the top-level windows and cancels it,
    // which lets the trigger return.
    QTimer::singleShot(0, [&vu] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* fiche = dynamic_cast<TFicheNombreBases*>(w); fiche && fiche->isVisible()) {
                vu = true;
                test::CliquerBouton(*fiche->BtnAnnuler());
            }
    });
    Menu.actions().last()->trigger();
    // Reaching this line shows that the modal loop has ended, and the flag that the dialog was on
    // screen.
    EXPECT_TRUE(vu);
}

} // namespace

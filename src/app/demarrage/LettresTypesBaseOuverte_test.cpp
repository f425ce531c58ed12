// The letter-template display on a base the program opened (a copy of the reference base): the
// list the registry makes under "TFicheListeCourriers" shows the base's templates under their
// kind's titles; the letter display beside it ("TFicheAffichageCourrier") shows the missing file
// of the selected one, writes a blank letter for it, and once the user typed in it and left the
// display the base's file holds the typed text; the template duplicated in the list is made in
// the base with that file, and renamed from its label cell (the base's label follows).

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "controls/listes/OzMStringList.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/ClicsEssai.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "domain/messages/LettreType.h"
#include "mail/courrier/CourrierOV.h"
#include "platform/rtl/Possede.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/messagerie/editeur/FrameRichTextWPToolsOV.h"
#include "screens/messagerie/modeles/AffichageListeLettreType.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "screens/messagerie/modeles/FicheListeCourriers.h"
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace orv;

TEST(LettresTypesBaseOuverte, DupliqueeRenommeeEtRedigeeJusquALaBase)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    uint32_t modeles = 0, affiches = 0, copie = 0;
    bool copieDansLaBase = false, renommeeDansLaBase = false, lettreLue = false, texteDansLaBase = false;
    QString libelleCopie;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        ReinitialiserInfosListes();
        // The copy names are the translations' (the program runs here without its language module).
        test::TTraductionsEssai traductions;
        ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupAffCourrierCopiePrefixe"), QStringLiteral("Copie ")},
                                         {QStringLiteral("SupAffCourrierCopieDe"), QStringLiteral("Copie de %s")},
                                         {QStringLiteral("SupAffCourrierNiemeCopieDe"), QStringLiteral("Copie %d de %s")}}));
        QWidget ecran;
        ecran.resize(1200, 800);
        Possede<QWidget> cadre;
        test::TFinListeProgramme fin{cadre, {}};
        auto* liste = test::ListeProgrammeMontree<TFicheListeCourriers>(ecran, cadre, fin, TypeGenreListe::GL_Courrier);
        ASSERT_NE(liste, nullptr);
        modeles = ABase.XiLettreType()->NombreArticles();
        affiches = liste->TableAffichage()->NombreDeLettresTypesAffichees();
        ASSERT_GT(affiches, 0u);

        // The first template shown whose file is registered: "Relevé d'absences", kept in
        // "releve.cou", whose file the copy of the reference base does not hold.
        TypeAffichageListeLettreType ligne;
        for (uint32_t rang = 1; liste->TableAffichage()->GetElementDeRang(rang, false, ligne); ++rang)
            if (!ligne.EstTitre && ABase.XiLettreType()->AvecArticleNumero(ligne.Numero))
                break;
        const uint32_t source = ligne.Numero;
        test::CliquerLigne(*liste->Liste(), liste->TableAffichage()->RangDuNumero(source));

        // The letter display beside it: the missing file's panel, a blank letter written for it,
        // typed in and left: the base's file holds the typed text.
        Possede<QWidget> cadreAffichage(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFicheAffichageCourrier::NomClasse), &ecran));
        auto* affichage = dynamic_cast<TFicheAffichageCourrier*>(cadreAffichage.get());
        ASSERT_NE(affichage, nullptr);
        // On show beside the list, as the program shows it, for the click to reach its button.
        affichage->AfficherDansParent(&ecran);
        affichage->resize(800, 700);
        affichage->Entrer();
        if (!affichage->EstPageCourrierActive())
            test::CliquerBouton(*affichage->BoutonReattribuerLettre());
        lettreLue = affichage->EstPageCourrierActive() && affichage->NoLettreType() == source;
        if (lettreLue) {
            // Typed at the end of the letter, as a user clicks in the editor and types.
            auto* editeur = affichage->FrameRichText()->findChild<QTextEdit*>();
            ASSERT_NE(editeur, nullptr);
            ASSERT_TRUE(editeur->isVisible()) << test::NomEtCache(*editeur);
            ASSERT_FALSE(editeur->isReadOnly()) << "the letter is read only";
            QTest::mouseClick(editeur->viewport(), Qt::LeftButton, {}, editeur->viewport()->rect().center());
            QTest::keyClick(editeur, Qt::Key_End, Qt::ControlModifier);
            test::TaperLesTouches(*editeur, QStringLiteral("Texte ajouté par l'essai"));
            affichage->Sortir();
            QTextDocument document;
            TCourrierOV relue(TContexteRubriques{&ABase, {}, {}}, &document);
            texteDansLaBase = relue.LireCourrierDeLettreTypeNumero(source)
                              && document.toPlainText().contains(QStringLiteral("Texte ajouté par l'essai"));
        }
        cadreAffichage.reset();

        // Duplicated: the copy is named after the label, its file the source's.
        const std::vector<uint32_t> avant = ABase.XiLettreType()->NumerosArticles();
        test::CliquerBouton(*liste->BoutonDupliquer());
        for (const uint32_t n : ABase.XiLettreType()->NumerosArticles())
            if (std::find(avant.begin(), avant.end(), n) == avant.end())
                copie = n;
        ASSERT_NE(copie, 0u) << "\"Dupliquer\" makes the copy";
        copieDansLaBase = ABase.XiLettreType()->Existe(copie) && ABase.XiLettreType()->AvecArticleNumero(copie);
        libelleCopie = ABase.XiLettreType()->GetLibelle(copie);

        // Renamed from its label cell.
        TOzMStringList& grille = *liste->Liste()->Liste();
        int32_t col = -1;
        for (int32_t p = 1; p <= grille.ColCount(); ++p)
            if (grille.NomColonneAffichee(p) == QLatin1String("ColCourrierLibelle"))
                col = p - 1;
        auto* colonne = dynamic_cast<TInfoColonneOVListeLettresTypes*>(
            grille.Colonne(grille.NumeroColonneParNom(QStringLiteral("ColCourrierLibelle"))));
        ASSERT_NE(colonne, nullptr);
        ASSERT_GE(col, 0);
        // The label's cell of the copy double-clicked, the new label typed in its editor.
        test::TSaisiesAuClavier saisies;
        saisies.Taper(QStringLiteral("Lettre du conseil"));
        test::DoubleCliquerCellule(*liste->Liste(), col, liste->TableAffichage()->RangDuNumero(copie));
        (void)QTest::qWaitFor([&saisies] { return saisies.Fini(); }, 5000);
        renommeeDansLaBase = ABase.XiLettreType()->GetLibelle(copie) == QStringLiteral("Lettre du conseil");
    });
    const std::string messages = programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << messages;
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_GT(modeles, 0u);
    EXPECT_GT(affiches, 0u);
    EXPECT_TRUE(copieDansLaBase);
    EXPECT_TRUE(libelleCopie.startsWith(QStringLiteral("Copie de "))) << libelleCopie.toStdString();
    EXPECT_TRUE(renommeeDansLaBase);
    EXPECT_TRUE(lettreLue);
    EXPECT_TRUE(texteDansLaBase);
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.size() << ": " << messages;
}

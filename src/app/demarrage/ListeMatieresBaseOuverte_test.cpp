// The subject list on a base the program opened: the program started on a copy of the
// reference base with a guest connected; the subject list frame the program registered at
// start-up, made by the registry over the world of the open base.
// It lists the base's subjects; a name and a code typed in its creation row make a subject in
// the base, whose code is then renamed in place; deleting that unused subject removes it from
// the base, while a subject that courses use is refused with its message.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "display/arbre/RegistreClassesCadres.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/SelectionLignesEssai.h"
#include "domain/matieres/Matiere.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ClientsMatieres.h"
#include "screens/listes/matieres/AffichageListeMatiere.h"
#include "screens/listes/matieres/ecran/EcrListeMatiere.h"
#include "screens/listes/matieres/ecran/InfoColonneOVListeMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"

#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orv;

namespace {

int32_t ColonneMatiereAffichee(TOzMStringList& AGrille, TypeColonneMatiere AGenre)
{
    const QString nom = QString::fromLatin1(NomColonneMatiere(AGenre));
    for (int32_t p = 1; p <= AGrille.ColCount(); ++p)
        if (AGrille.NomColonneAffichee(p) == nom)
            return p - 1;
    return -1;
}

TInfoColonneOVListeMatiere* ColonneMatiere(TOzMStringList& AGrille, TypeColonneMatiere AGenre)
{
    return dynamic_cast<TInfoColonneOVListeMatiere*>(
        AGrille.Colonne(AGrille.NumeroColonneParNom(QString::fromLatin1(NomColonneMatiere(AGenre)))));
}

// The text typed into the in-place input the cell opens, validated by Enter.
void TaperDansLaCellule(TOzMStringList& AGrille, TypeColonneMatiere AGenre, int32_t ALigne, const QString& ATexte)
{
    QTimer sonde;
    test::RepondreSaisiesListe(sonde, {ATexte});
    TypeToucheDeValidation touche{};
    bool continuer = false;
    ColonneMatiere(AGrille, AGenre)->AppliquerProcedureEdition(ColonneMatiereAffichee(AGrille, AGenre), ALigne, touche,
                                                               continuer);
}

uint32_t MatiereDeCode(TBaseXiOV& ABase, const QString& ACode)
{
    for (const uint32_t n : ABase.XiMatiere()->NumerosArticles())
        if (ABase.XiMatiere()->Get(n).CodeMatiere == ACode)
            return n;
    return 0;
}

} // namespace

TEST(ListeMatieresBaseOuverte, CreationRenommageEtSuppression)
{
    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool affiche = false, toutesListees = false, cree = false, renomme = false, supprimee = false,
         refusee = false;
    QString messageRefus;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        QWidget ecran;
        ecran.resize(1000, 600);
        Possede<QWidget> cadre(
            TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(TFichelisteMatiere::NomClasse), &ecran));
        auto* liste = dynamic_cast<TFichelisteMatiere*>(cadre.get());
        affiche = liste != nullptr;
        if (!liste)
            return;
        // The frame goes before the world, its references first, even when an assertion ends early.
        IPtr<IAffichageListeOV> garde(static_cast<IAffichageListeOV*>(liste));
        const auto fin = std::unique_ptr<void, std::function<void(void*)>>(reinterpret_cast<void*>(1), [&](void*) {
            ReinitialiserInfosListes();
            garde = nullptr;
            cadre.reset();
        });
        DefinirAffichageListeDuGenre(SelectionsDesListes()[size_t(TypeGenreListe::GL_Matiere)], garde);
        QRect r(0, 0, 1000, 600);
        liste->RetaillerAffichage(nullptr, r);
        ecran.show();
        liste->show();
        liste->InitialiserListe();
        liste->ActualiserListe();
        TAffichageListeMatiere& table = *liste->TableAffichage();
        TOzMStringList& grille = *liste->Liste()->Liste();

        // Every subject of the base but the empty one is listed (the guest extracts them all
        // or the list says how many it shows).
        const size_t matieres = ABase.XiMatiere()->NumerosArticles().size() - 1;
        toutesListees = matieres > 0 && table.NombreArticlesVisibles() > 0
                        && liste->TexteCompteur().endsWith(QStringLiteral(" / ") + QString::number(matieres));

        // A name, then a code, typed in the creation row.
        TaperDansLaCellule(grille, TypeColonneMatiere::ColMatiereLibelle, grille.FixedRows() - 1,
                           QStringLiteral("Astronomie"));
        TaperDansLaCellule(grille, TypeColonneMatiere::ColMatiereCode, grille.FixedRows() - 1, QStringLiteral("ASTRO"));
        const uint32_t matiere = MatiereDeCode(ABase, QStringLiteral("ASTRO"));
        cree = matiere != 0 && ABase.XiMatiere()->Get(matiere).Libelle == QStringLiteral("Astronomie")
               && table.RangDuNumero(matiere) != 0;
        if (!cree)
            return;

        // Its code renamed in place.
        const int32_t ligne = int32_t(table.RangDuNumero(matiere)) + grille.FixedRows() - 1;
        TaperDansLaCellule(grille, TypeColonneMatiere::ColMatiereCode, ligne, QStringLiteral("2"));
        renomme = ABase.XiMatiere()->Get(matiere).CodeMatiere != QStringLiteral("ASTRO")
                  && ABase.XiMatiere()->Get(matiere).CodeMatiere.endsWith(QLatin1Char('2'));

        // Deleted: no course uses it.
        const int32_t nom = ColonneMatiereAffichee(grille, TypeColonneMatiere::ColMatiereLibelle);
        test::CliquerLignes(*liste->Liste(), {table.RangDuNumero(matiere)}, nom);
        liste->SupprimerSelection();
        supprimee = !ABase.XiMatiere()->Existe(matiere) && table.RangDuNumero(matiere) == 0;

        // A subject that courses use is refused, with its message.
        uint32_t utilisee = 0;
        for (const uint32_t n : ABase.XiMatiere()->NumerosArticles())
            if (n != ABase.XiMatiere()->FNumeroArticleVide && table.RangDuNumero(n) != 0 && MatiereEstReferencee(ABase, n)) {
                utilisee = n;
                break;
            }
        ASSERT_NE(utilisee, 0u) << "the reference base has a subject in use";
        const qsizetype avant = programme.Messages.size();
        test::CliquerLignes(*liste->Liste(), {table.RangDuNumero(utilisee)}, nom);
        liste->SupprimerSelection();
        refusee = ABase.XiMatiere()->Existe(utilisee) && programme.Messages.size() > avant;
        if (programme.Messages.size() > avant)
            messageRefus = programme.Messages.back();
    });
    ASSERT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(affiche) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(toutesListees);
    EXPECT_TRUE(cree) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(renomme);
    EXPECT_TRUE(supprimee) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(refusee);
    EXPECT_FALSE(messageRefus.isEmpty());
}

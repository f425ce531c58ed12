// The language switch over spies, as a table: what each case reloads, refreshes, stores and
// tells, with the waiting box always hidden; and the language page that offers the three
// languages and switches on a choice, a name it does not know giving the first language.

#include "screens/preferences/ChangementDeLangueOV.h"
#include "screens/preferences/FramePreferenceLangue.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Exception.h"
#include "users/parametres/ChoixLangue.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

namespace orv {
namespace {

using L = TypeChoixLangue;

// The program as the switch sees it: the language in force, the modules on disk, the base's
// words; every call is written down.
struct TMondeLangueEssai
{
    // The starting state is French in force, no customised word, the English module on disk and a
    // load that succeeds, so a test sets just the fields its case is about.
    L EnCours = L::CL_LangueFrancais;
    bool Personnalisations = false;
    bool ModuleAnglaisPresent = true;
    bool ChargementReussi = true;
    bool EtapeQuiLeve = false;
    std::optional<L> Stockee;
    bool AttenteVisible = false;
    QStringList Journal;

    // The callbacks capture this object by pointer: it must stay in place and outlive every copy
    // of the context, including the one a page keeps. The flags are read when a callback runs, so
    // a test can change them after handing the context over.
    TContexteChangementDeLangue Contexte()
    {
        TContexteChangementDeLangue c;
        c.LangueEnCours = [this] { return EnCours; };
        c.AvecPersonnalisations = [this] { return Personnalisations; };
        // Italian has no file name here, which gives the table a language without a module; the
        // others are named after their number, English (2) giving module2.lng.
        c.FichierModule = [](L ALangue) {
            return ALangue == L::CL_LangueItalien ? QString() : QStringLiteral("module%1.lng").arg(int(ALangue));
        };
        // The French module is there in every case, the English one as its flag says. The empty
        // name given for Italian matches neither, so that language counts as missing.
        c.FichierExiste = [this](const QString& AFichier) {
            return AFichier == u"module0.lng" || (AFichier == u"module2.lng" && ModuleAnglaisPresent);
        };
        c.EnleverTousLesTags = [this] { Journal << QStringLiteral("tags"); };
        c.AppliquerModificationTraduction = [this](L ALangue) {
            Journal << QStringLiteral("module %1").arg(int(ALangue));
            // The language in force moves only when the load succeeds, as the contract of this
            // callback asks; a refused load is still written in the journal.
            if (ChargementReussi)
                EnCours = ALangue;
            return ChargementReussi;
        };
        // Two steps are enough to show the order. The second raises before it writes, so a failing
        // run has "menus" in its journal but not "colonnes".
        c.RafraichirTextes = {[this] { Journal << QStringLiteral("menus"); },
                              [this] {
                                  if (EtapeQuiLeve)
                                      throw Exception(QStringLiteral("étape en échec"));
                                  Journal << QStringLiteral("colonnes");
                              }};
        // Kept apart from the journal, in an optional: nothing stored then differs from French
        // stored, although French is number 0.
        c.StockerLangue = [this](L ALangue) { Stockee = ALangue; };
        // The caption is ignored; the flag tells whether the box is still up at the end, the
        // journal when it came and went.
        c.AfficherAttente = [this](const QString&) {
            AttenteVisible = true;
            Journal << QStringLiteral("attente");
        };
        c.MasquerAttente = [this] {
            AttenteVisible = false;
            Journal << QStringLiteral("fin attente");
        };
        c.Alerter = [this](const QString& AMessage) { Journal << QStringLiteral("alerte ") + AMessage; };
        return c;
    }
};

// One row of the table: the language asked for and the state of the world, then what must come
// out. An empty Stockee means that the user's settings were not written at all.
struct TCasLangue
{
    const char* Nom;
    L Demandee;
    bool Personnalisations;
    bool ModuleAnglaisPresent;
    bool ChargementReussi;
    bool Resultat;
    std::optional<L> Stockee;
    L EnCoursApres;
    QStringList Journal;
};

// The rows run one after the other, each from French in force. The whole journal is compared, so a
// call too many, one missing or one out of order fails the row.
TEST(ChangementDeLangue, SelonLaLangueLesMotsEtLeModule)
{
    const QString echec = QStringLiteral("alerte Le changement de langue a échoué");
    // The %1 stays open here; arg returns a filled copy, so two rows can each put their own
    // language name into the same text.
    const QString absente = QStringLiteral("alerte La langue « %1 » n'est pas disponible sur ce poste.");
    // Traced for the third row: French (0) is in force and English (2) is asked for, so the box
    // appears, module 2 is loaded, both steps run, the box goes and English is stored. In the
    // three failing rows the alert comes after "fin attente", as the box must be gone before the
    // message shows, and no refresh step runs.
    const TCasLangue cas[] = {
        {"langue en cours sans mots : les balises seulement", L::CL_LangueFrancais, false, true, true, true,
         std::nullopt, L::CL_LangueFrancais, {QStringLiteral("tags")}},
        {"langue en cours avec des mots : rechargée et appliquée", L::CL_LangueFrancais, true, true, true, true,
         L::CL_LangueFrancais, L::CL_LangueFrancais,
         {QStringLiteral("attente"), QStringLiteral("module 0"), QStringLiteral("menus"), QStringLiteral("colonnes"),
          QStringLiteral("fin attente")}},
        {"autre langue présente", L::CL_LangueAnglais, false, true, true, true, L::CL_LangueAnglais,
         L::CL_LangueAnglais,
         {QStringLiteral("attente"), QStringLiteral("module 2"), QStringLiteral("menus"), QStringLiteral("colonnes"),
          QStringLiteral("fin attente")}},
        {"module absent : rien ne change", L::CL_LangueAnglais, true, false, true, false, std::nullopt,
         L::CL_LangueFrancais,
         {QStringLiteral("attente"), QStringLiteral("fin attente"), absente.arg(TChoixLangue::TypeChoixLangueToStr(L::CL_LangueAnglais))}},
        {"langue sans module nommé", L::CL_LangueItalien, false, true, true, false, std::nullopt, L::CL_LangueFrancais,
         {QStringLiteral("attente"), QStringLiteral("fin attente"), absente.arg(TChoixLangue::TypeChoixLangueToStr(L::CL_LangueItalien))}},
        {"module présent mais refusé", L::CL_LangueAnglais, false, true, false, false, std::nullopt,
         L::CL_LangueFrancais,
         {QStringLiteral("attente"), QStringLiteral("module 2"), QStringLiteral("fin attente"), echec}},
    };
    for (const TCasLangue& c : cas) {
        // The rows share the same expectations, so the row's name is needed to tell which one
        // failed.
        SCOPED_TRACE(c.Nom);
        // A new world for each row, so that neither the journal nor a stored language carries over
        // from the row before.
        TMondeLangueEssai monde;
        monde.Personnalisations = c.Personnalisations;
        monde.ModuleAnglaisPresent = c.ModuleAnglaisPresent;
        monde.ChargementReussi = c.ChargementReussi;
        EXPECT_EQ(TChangementDeLangueOV::AppliquerLaLangue(c.Demandee, monde.Contexte()), c.Resultat);
        EXPECT_EQ(monde.Stockee, c.Stockee);
        EXPECT_EQ(monde.EnCours, c.EnCoursApres);
        EXPECT_EQ(monde.Journal, c.Journal);
        EXPECT_FALSE(monde.AttenteVisible);
    }
}

// The load succeeds and the first step runs before the second raises, so the exception leaves in
// the middle of the refresh. It must reach the caller, with the waiting box already hidden on the
// way out.
TEST(ChangementDeLangue, UneEtapeQuiLeveCacheLAttente)
{
    TMondeLangueEssai monde;
    monde.EtapeQuiLeve = true;
    EXPECT_THROW((void)TChangementDeLangueOV::AppliquerLaLangue(L::CL_LangueAnglais, monde.Contexte()), Exception);
    EXPECT_FALSE(monde.AttenteVisible);
    EXPECT_EQ(monde.Journal.last(), QStringLiteral("fin attente"));
    // The switch did not finish: the user's language is not stored.
    EXPECT_FALSE(monde.Stockee.has_value());
}

// The world is declared before the page, so it is destroyed after it: the page's copy of the
// context points into it.
TEST(ChangementDeLangue, LaPageProposeLesTroisLanguesEtBascule)
{
    TMondeLangueEssai monde;
    monde.EnCours = L::CL_LangueAnglais;
    TFramePreferenceLangue page(nullptr, monde.Contexte());
    ASSERT_EQ(page.ComboBoxChoixLangues->count(), 3);
    // An item's position in the list must equal the number of its language, since the rest of the
    // test chooses by that number.
    for (L langue : {L::CL_LangueFrancais, L::CL_LangueItalien, L::CL_LangueAnglais})
        EXPECT_EQ(page.ComboBoxChoixLangues->itemText(int(langue)), TChoixLangue::TypeChoixLangueToStr(langue));
    EXPECT_EQ(page.ComboBoxChoixLangues->ItemIndex(), int(L::CL_LangueAnglais));
    // Showing the language in force must not count as a choice: nothing is reloaded or refreshed
    // by opening the page.
    EXPECT_TRUE(monde.Journal.isEmpty());

    page.ComboBoxChoixLangues->ChangeIndex(int(L::CL_LangueFrancais));
    // The switch waits for the next turn of the event loop.
    EXPECT_EQ(monde.EnCours, L::CL_LangueAnglais);
    // Runs the switch that the choice left pending; without this turn of the loop the expectations
    // below would still see English.
    QCoreApplication::processEvents();
    EXPECT_EQ(monde.EnCours, L::CL_LangueFrancais);
    EXPECT_EQ(monde.Stockee, L::CL_LangueFrancais);

    // A name that is no language's gives the first language.
    monde.EnCours = L::CL_LangueAnglais;
    monde.Journal.clear();
    // The three languages hold positions 0 to 2, so the added name lands at 3, the index chosen
    // next.
    page.ComboBoxChoixLangues->InitAddStrComboBox(QStringLiteral("Klingon"));
    page.ComboBoxChoixLangues->ChangeIndex(3);
    QCoreApplication::processEvents();
    // English was put back in force above, so falling back to French (0) is a real switch and
    // leaves a module load in the journal.
    EXPECT_TRUE(monde.Journal.contains(QStringLiteral("module 0")));
    EXPECT_EQ(monde.EnCours, L::CL_LangueFrancais);

    // A step that raises is told, not passed into the event loop.
    monde.EtapeQuiLeve = true;
    monde.Journal.clear();
    // The load and the first step succeed, then the second raises. The page has to catch it and
    // pass its text to Alerter, because Qt does not support exceptions leaving an event handler.
    page.ComboBoxChoixLangues->ChangeIndex(int(L::CL_LangueAnglais));
    QCoreApplication::processEvents();
    EXPECT_TRUE(monde.Journal.contains(QStringLiteral("alerte étape en échec")));
    EXPECT_FALSE(monde.AttenteVisible);
}

} // namespace
} // namespace orv

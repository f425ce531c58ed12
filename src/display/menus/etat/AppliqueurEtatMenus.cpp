/*
 * Carries a computed state over to the live actions, item by item in the order of the record, and
 * counts the values that really changed. Every field has a "leave alone" value, so a partial state
 * touches nothing else. Two dynamic properties on the actions remember what was given last, for
 * the cases where the action's own answer cannot be compared. The order of the Edit menu is
 * settled after the items, and both it and the actions found are cached until Oublier.
 */
#include "display/menus/etat/AppliqueurEtatMenus.h"

#include "display/controles/SXMainMenu.h"
#include "display/menus/EcrMenus.h"
#include "display/menus/etat/EtatMenus.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace orv {

namespace {

// The caption the pass gave last, before the title centring padded it.
const char* const ProprieteLibelleEtat = "orvLibelleEtat";
const char* const ProprieteActifEtat = "orvActifEtat";

QString TexteEtat(const TEtatItemMenu& AEtat)
{
    const QString libelle = QString::fromUtf16(AEtat.Libelle);
    if (AEtat.Texte == TypeTexteEtat::Litteral)
        return libelle;
    // Without a language module the key's text stays the French one the menu form holds.
    return TxtOuDefaut(libelle, libelle);
}

// The two separator titles carry their dashes, as the menu form draws them.
QString Encadrer(QStringView ANom, const QString& ATexte)
{
    if (ANom == u"EditerSepRessources")
        return QStringLiteral("                     ------   ") + ATexte + QStringLiteral("   ------");
    if (ANom == u"EditerSepCours")
        return QStringLiteral("                            ------ ") + ATexte + QStringLiteral(" ------");
    return ATexte;
}

} // namespace

TAppliqueurEtatMenus::TAppliqueurEtatMenus(TFicheMenus& AMenus)
    : FMenus(AMenus)
{
}

// To be called after a rebuild, since the cached pointers belong to the old menus. An order of -1
// equals neither 0 nor 1, so the next pass places the block again.
void TAppliqueurEtatMenus::Oublier()
{
    FItems.clear();
    FOrdre = -1;
}

// The cache is keyed by the address of the name, not its text, so names must be literals that stay
// in place. A null result is cached too: an item added later is not found before Oublier.
QAction* TAppliqueurEtatMenus::Item(const char16_t* ANom)
{
    const auto trouve = FItems.constFind(ANom);
    if (trouve != FItems.constEnd())
        return trouve.value();
    QAction* item = FMenus.Item(QStringView(ANom));
    FItems.insert(ANom, item);
    return item;
}

int TAppliqueurEtatMenus::Appliquer(const TEtatMenus& AEtat)
{
    int changes = 0;
    for (const TEtatItemMenu& e : AEtat.Items()) {
        QAction* item = Item(e.Nom);
        if (!item)
            continue;
        // Visibility is written first because the enabled comparison below depends on it.
        if (e.Visible >= 0 && item->isVisible() != (e.Visible == 1)) {
            item->setVisible(e.Visible == 1);
            ++changes;
        }
        if (e.Actif >= 0) {
            // A hidden action answers disabled whatever it was given: the value given last
            // stands for it then.
            const bool actif = e.Actif == 1;
            const QVariant donne = item->property(ProprieteActifEtat);
            const bool different = item->isVisible() ? item->isEnabled() != actif : !donne.isValid() || donne.toBool() != actif;
            if (different) {
                item->setEnabled(actif);
                ++changes;
            }
            if (!donne.isValid() || donne.toBool() != actif)
                item->setProperty(ProprieteActifEtat, actif);
        }
        if (e.Texte != TypeTexteEtat::Inchange && e.Libelle) {
            const QString texte = Encadrer(QStringView(e.Nom), TexteEtat(e));
            // The property catches a change in what was asked, the trimmed caption a change made
            // by someone else; centring spaces alone cause no rewrite.
            if (item->property(ProprieteLibelleEtat).toString() != texte || item->text().trimmed() != texte.trimmed()) {
                item->setText(texte);
                item->setProperty(ProprieteLibelleEtat, texte);
                ++changes;
            }
        }
        // 0 leaves the shortcut alone, '?' clears it, and a letter such as 'D' becomes Ctrl+D.
        if (e.Raccourci != 0) {
            const QKeySequence raccourci =
                TFicheMenus::RaccourciCtrl(e.Raccourci == u'?' ? QString() : QString(QChar(e.Raccourci)));
            if (item->shortcut() != raccourci) {
                item->setShortcut(raccourci);
                ++changes;
            }
        }
        // -1 is itself a value to write; anything lower leaves the picture as it is.
        if (e.Image >= -1 && TSXMainMenu::ImageIndex(*item) != e.Image) {
            TSXMainMenu::SetImageIndex(*item, e.Image);
            ++changes;
        }
    }
    if (AEtat.OrdreCours >= 0)
        changes += Ordonner(AEtat.OrdreCours == 1);
    return changes;
}

// The whole block counts as one change. FOrdre is stored only after a move, so a missing menu or
// item is tried again on the next pass.
int TAppliqueurEtatMenus::Ordonner(bool AOrdreCours)
{
    if (FOrdre == int(AOrdreCours))
        return 0;
    QMenu* editer = FMenus.SousMenu(u"Editer1");
    QAction* supprimer = Item(u"CmdSupprimerSelection");
    if (!editer || !supprimer)
        return 0;
    const char16_t* const bloc[] = {u"N11", u"CmdExporterVersPressePapier", u"CmdImporterPressePapier",
                                    u"EditerSepSupp", u"CmdPersonnalisationDesListes", u"CmdAfficherPreferences"};
    QList<QAction*> items;
    for (const char16_t* n : bloc)
        if (QAction* a = Item(n))
            items << a;
    // Taken out before the rank is read: otherwise the action after "Supprimer la sélection" could
    // be one of the block itself. Removing an action does not delete it.
    for (QAction* a : items)
        editer->removeAction(a);
    if (AOrdreCours) {
        editer->addActions(items);
    } else {
        // Right after "Supprimer la sélection".
        const QList<QAction*> actions = editer->actions();
        const qsizetype rang = actions.indexOf(supprimer);
        // A null position makes insertActions append at the end.
        QAction* avant = rang >= 0 && rang + 1 < actions.size() ? actions.at(rang + 1) : nullptr;
        editer->insertActions(avant, items);
    }
    FOrdre = int(AOrdreCours);
    return 1;
}

} // namespace orv

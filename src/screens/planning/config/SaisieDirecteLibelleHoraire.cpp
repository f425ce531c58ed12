/*
 * Lets the user edit an hour label in place after a double click on a grid's row title. Brancher
 * installs a handler that turns the clicked index into an hour entry; the text is then edited,
 * checked, sent to the service and read again from the labels. A cancelled or invalid entry stops
 * before the service and asks for no redraw.
 */
#include "screens/planning/config/SaisieDirecteLibelleHoraire.h"

#include "controls/anciens/CustomGrille.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/socle/MessageOzm.h"
#include "grid/cours/ServiceLibelleHeure.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/parametres/LibelleHeure.h"
#include "values/temps/CustomTime.h"

#include <utility>

namespace orv {

namespace {

// The hour mark of the labels the base keeps ("08h30").
constexpr QChar KMarqueHeure = u'h';

bool EditerHeureParDefaut(QWidget* AProprietaire, const QRect& ARect, QChar AMarque, QString& ATexte)
{
    // The call reports the key that ended the entry; it is dropped here, as callers need only the
    // text and whether it was accepted.
    TypeToucheDeValidation touche{};
    return SaisirHeureDepuisTexte(AProprietaire, ARect, AMarque, true, false, {}, touche, ATexte);
}

QString LireLibelle(const TContexteSaisieLibelleHoraire& AContexte, const TInfosLibelleHoraire& AInfos)
{
    return AContexte.Libelles ? AContexte.Libelles->GetLibelleHeure(AInfos.PositionPlage(), AInfos.Place()) : QString();
}

} // namespace

QRect TSaisieDirecteLibelleHoraireSurGrille::RectangleEditeur(const QRect& ALibelle)
{
    const int h = ALibelle.height();
    if (h >= HauteurMinimaleEditeur)
        return ALibelle;
    // The missing height is split above and below so the editor stays centred on the label: for a
    // minimum of 20, a label 12 high gets 4 on each side.
    const int marge = (HauteurMinimaleEditeur - h) / 2;
    return ALibelle.adjusted(0, -marge, 0, marge);
}

void TSaisieDirecteLibelleHoraireSurGrille::OnTitreLigneDblClickOnLibelleHoraire(
    const TContexteSaisieLibelleHoraire& AContexte, QWidget* ASender, const QRect& ARect, QString& ATexte,
    bool& ARedessiner, const TInfosLibelleHoraire& AInfos)
{
    // Both outputs are set first, so every early return leaves an empty text and no redraw.
    ATexte.clear();
    ARedessiner = false;
    QString texte = LireLibelle(AContexte, AInfos);
    const TEditeurHeureEnPlace& editeur = AContexte.Editeur ? AContexte.Editeur : TEditeurHeureEnPlace(EditerHeureParDefaut);
    if (!editeur(ASender, RectangleEditeur(ARect), KMarqueHeure, texte))
        return;
    // ValideTime completes the text in place (" 8h30"); EmptyTime empties a blank one.
    QString verifie = texte;
    // Each check may change its argument, so each works on its own copy and texte stays as
    // entered.
    QString vide = texte;
    const bool valide = TCustomTime::ValideTime(verifie, KMarqueHeure);
    const bool estVide = texte.trimmed().isEmpty() || TCustomTime::EmptyTime(vide);
    // A blank entry is not an error: it goes on to the service as an empty string.
    if (!valide && !estVide) {
        OzmMessage(true, TxtOuDefaut(u"EcrEtatHoraireNonValide", QStringLiteral("Horaire non valide")), QString(),
                   TOzMMsgDlgType::MDTAlerte, MDBOK);
        return;
    }
    // A refusal of the service is caught by the wrapper: the title then shows the old label.
    ModifierHoraire(AContexte.Service, AInfos.PositionPlage(), AInfos.Place(), valide ? verifie : QString());
    ARedessiner = true;
    // Read again instead of reusing verifie, so the title shows what the labels hold after the
    // call.
    ATexte = LireLibelle(AContexte, AInfos);
}

void TSaisieDirecteLibelleHoraireSurGrille::Brancher(TCustomGrille& AGrille, TContexteSaisieLibelleHoraire AContexte,
                                                    std::vector<const TInfosLibelleHoraire*> AInfos,
                                                    std::function<void(int AIndice, const QString& ATexte)> AEcrireTitre)
{
    // The handler owns the vector but not the entries it points to, which must live as long as the
    // handler can run.
    AGrille.SurTitreLigneDblClickOnLibelle = [contexte = std::move(AContexte), infos = std::move(AInfos),
                                              ecrire = std::move(AEcrireTitre)](TCustomGrille& ASender, const QRect& ARect,
                                                                                int AIndice, bool& AInvalidate) {
        // Indices start at 1: with three entries, 1 reads infos[0], while 0 and 4 are ignored, as
        // is a null entry. Testing the sign first keeps a negative index out of the size_t
        // conversion.
        if (AIndice < 1 || size_t(AIndice) > infos.size() || !infos[size_t(AIndice - 1)])
            return;
        QString texte;
        bool redessiner = false;
        OnTitreLigneDblClickOnLibelleHoraire(contexte, &ASender, ARect, texte, redessiner, *infos[size_t(AIndice - 1)]);
        if (redessiner) {
            // The title is written before the repaint is requested; AInvalidate is left alone when
            // nothing was sent.
            if (ecrire)
                ecrire(AIndice, texte);
            AInvalidate = true;
        }
    };
}

} // namespace orv

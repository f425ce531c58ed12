/*
 * Draws a month grid under a header that holds a month list and a year field, and lets the user
 * choose a day by mouse or keyboard. FDate is the state the rest follows: clicks, arrow keys and
 * header changes end in SetDate, which keeps it between the bounds, and Rafraichir then brings the
 * year, the month list and the grid back in line with it. Cell positions and cell dates are not
 * stored: painting and hit testing compute them again from the size, the font and FDate, so both
 * work on the same grid. SetDate checks the bounds only; the refused weekdays and listed dates are
 * checked by its callers, through EstInterdite.
 */
#include "controls/calendrier/SXbsSkinMonthCalendar.h"

#include "controls/formes/SXPanelArrondi.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <memory>
#include <vector>

namespace orv {

namespace {

// Shared by DisposerEntete, which sizes the header with it, and Geometrie, which starts the day
// names below it: both move together when it changes.
constexpr int KHauteurEntete = 29;
// ChangementAnnee ignores a year outside these two limits. The year field itself goes down to 1
// when there is no lower bound.
constexpr int KAnneeMin = 1761;
constexpr int KAnneeMax = 9999;

// The day of a date with the time of another (the fraction counts away from zero before
// 30/12/1899).
TDateTime AvecHeureDe(TDateTime AJour, TDateTime AModele)
{
    // The sign is dropped here and put back below on the side of the day. For example -1.75 is day
    // -1 with a time of 0.75, and that time put on day -2 gives -2.75, on day 45000 gives
    // 45000.75.
    const double heure = std::fabs(AModele.Valeur() - std::trunc(AModele.Valeur()));
    return AJour.Valeur() < 0 ? AJour.Valeur() - heure : AJour.Valeur() + heure;
}

TDateTime JourDe(TDateTime ADate)
{
    // Cut towards zero, not rounded down: -1.75 belongs to day -1, where a floor would give -2.
    return std::trunc(ADate.Valeur());
}

// A rectangle given by its edges, the right and bottom ones excluded.
QRect Bords(int AGauche, int AHaut, int ADroite, int ABas)
{
    // QRect takes a width and a height, hence the differences: edges 1 and 4 cover the pixels 1, 2
    // and 3. Neighbours that share an edge therefore share no pixel.
    return QRect(AGauche, AHaut, ADroite - AGauche, ABas - AHaut);
}

} // namespace

TSXbsSkinMonthCalendar::TSXbsSkinMonthCalendar(QWidget* AParent, const TFormatSettings& AReglages)
    : TSXbsSkinMonthCalendar(QStringLiteral("SXCalendar"), AParent, AReglages)
{
}

// The date starts at the current moment, time of day included, and the grey colours serve until
// AppliquerSkin finds a skin.
TSXbsSkinMonthCalendar::TSXbsSkinMonthCalendar(const QString& AGenre, QWidget* AParent,
                                               const TFormatSettings& AReglages)
    : TControleSkinPack<QWidget>(AGenre, AParent), FReglages(AReglages), FDate(Now()), FJeu(JeuxCouleursGris())
{
    Construire();
}

TSXbsSkinMonthCalendar::~TSXbsSkinMonthCalendar() = default;

// The order matters: the header comes first as the parent of both fields, and the skin and the
// layout come once all three exist, because they use them without a null test.
void TSXbsSkinMonthCalendar::Construire()
{
    // Qt no longer erases the background before painting, so paintEvent has to cover the whole
    // widget; DessinerFond does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    setFont(police);
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent does not
    // run here, where the header does not exist yet. This is also why DisposerEntete is called by
    // hand below.
    resize(200, 150);

    // The Qt parent owns the control once release() has given it up; the same goes for the two
    // fields, which are children of the header.
    FEntete = FairePossede<TSXCustomPanelArrondi>(this).release();
    FEntete->Arrondi().SetRayonCourbure(8);
    FEntete->Arrondi().SetCoinsArrondis(TCoinsArrondis(TCoinsArrondisKind::akBasGauche)
                                        | TCoinsArrondisKind::akBasDroit);
    FEntete->Arrondi().SetParentRayonCourbure(false);
    FEntete->Arrondi().SetParentCoinsArrondis(false);

    FListeMois = FairePossede<TSXbsSkinComboBox>(FEntete).release();
    FListeMois->resize(100, 17);
    FListeMois->SetDropDownCount(12);
    FChampAnnee = FairePossede<TSXbsSkinSpinEdit>(FEntete).release();
    FChampAnnee->resize(60, 17);
    FChampAnnee->SetValueType(TValueType::vtInteger);
    FChampAnnee->SetMaxLength(4);
    FChampAnnee->SetMinValue(1);
    FChampAnnee->SetMaxValue(KAnneeMax);
    // Hooked up after the sizes and ranges are set, so that this setup cannot call back into a
    // calendar that is half built.
    FListeMois->OnChange = [this] { ChangementMois(); };
    FChampAnnee->OnChange = [this] { ChangementAnnee(int(FChampAnnee->Value())); };

    AppliquerSkin();
    DisposerEntete();
    // No bound falls in year 0, so this offers all twelve months; Rafraichir then narrows them to
    // the year of FDate.
    ReconstruireListeMois(0);
    Rafraichir();
}

void TSXbsSkinMonthCalendar::DisposerEntete()
{
    FEntete->setGeometry(1, 1, width() - 1, KHauteurEntete);
    const int hauteur = FEntete->height();
    // Centred with whole divisions: a header of 29 and a list of 17 give 14 - 8 = 6 pixels from
    // the top.
    FListeMois->move(8, hauteur / 2 - FListeMois->height() / 2);
    FChampAnnee->move(FListeMois->x() + FListeMois->width() + 8, hauteur / 2 - FChampAnnee->height() / 2);
}

bool TSXbsSkinMonthCalendar::EstInterdite(TDateTime ADate) const
{
    // A bound of 0 means no bound, so the day numbered 0 (30/12/1899) cannot serve as one.
    if (FDateMin.Valeur() != 0 && ADate < FDateMin)
        return true;
    if (FDateMax.Valeur() != 0 && ADate > FDateMax)
        return true;
    return FJoursInterdits.Contient(JourSemaineDe(ADate)) || FDateInterdites.Contient(ADate);
}

// Forbidding a day leaves FDate where it is, even when it is that very day. Enter then picks
// nothing, because keyPressEvent asks EstInterdite again.
void TSXbsSkinMonthCalendar::AjouterJourInterdit(TDateTime ADate)
{
    FDateInterdites.Ajouter(ADate);
}

void TSXbsSkinMonthCalendar::AjouterPeriodeInterdite(TDateTime ADateDebut, TDateTime ADateFin)
{
    FDateInterdites.AjouterPeriode(ADateDebut, ADateFin);
}

void TSXbsSkinMonthCalendar::AjouterJoursInterdits(const TListeDates& ADates)
{
    for (TDateTime date : ADates)
        FDateInterdites.Ajouter(date);
}

void TSXbsSkinMonthCalendar::SetDateInterdites(const TListeDates& ADates)
{
    FDateInterdites.Vider();
    AjouterJoursInterdits(ADates);
}

void TSXbsSkinMonthCalendar::AjouterJourSemaineInterdit(TJourSemaine AJour)
{
    FJoursInterdits.Ajouter(AJour);
}

void TSXbsSkinMonthCalendar::SetDateMin(TDateTime ADate)
{
    // Stored before SetDate is called below, since SetDate clamps against this field.
    FDateMin = ADate;
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(ADate, annee, mois, jour);
    {
        // A range that excludes the year shown must not move the date.
        const QSignalBlocker blocage(FChampAnnee);
        // Removing the bound gives the field back the limit set in Construire; the year decoded
        // from 0 is not used.
        FChampAnnee->SetMinValue(ADate.Valeur() != 0 ? annee : 1);
    }
    // A date left below the new bound is brought up to it. Otherwise the date stays, but the
    // months offered for its year may have changed, hence the refresh.
    if (ADate.Valeur() != 0 && ADate > FDate)
        SetDate(ADate);
    else
        Rafraichir();
}

void TSXbsSkinMonthCalendar::SetDateMax(TDateTime ADate)
{
    FDateMax = ADate;
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(ADate, annee, mois, jour);
    {
        // A range that excludes the year shown must not move the date.
        const QSignalBlocker blocage(FChampAnnee);
        FChampAnnee->SetMaxValue(ADate.Valeur() != 0 ? annee : KAnneeMax);
    }
    if (ADate.Valeur() != 0 && ADate < FDate)
        SetDate(ADate);
    else
        Rafraichir();
}

// The upper bound is applied last, so it wins if the two bounds cross. The time of day of ADate is
// kept, and neither OnClick nor OnNumberClick is called from here.
void TSXbsSkinMonthCalendar::SetDate(TDateTime ADate)
{
    if (FDateMin.Valeur() != 0 && ADate < FDateMin)
        ADate = FDateMin;
    if (FDateMax.Valeur() != 0 && ADate > FDateMax)
        ADate = FDateMax;
    FDate = ADate;
    Rafraichir();
}

void TSXbsSkinMonthCalendar::SetFirstDayOfWeek(TJourSemaine AJour)
{
    FFirstDayOfWeek = AJour;
    // Repainting is enough: DatePremiereCellule reads the first day of the week each time, for
    // drawing and for clicks alike.
    update();
}

void TSXbsSkinMonthCalendar::SetBoldDays(bool AValeur)
{
    FBoldDays = AValeur;
    update();
}

void TSXbsSkinMonthCalendar::Loaded()
{
    if (FTodayDefault)
        SetDate(Now());
}

// A bound trims the list only in its own year. With a lower bound of 15/03/2024 and no upper one,
// 2024 offers months 3 to 12 and 2025 offers 1 to 12. March stays in the list although its first
// days are refused.
QList<int> TSXbsSkinMonthCalendar::MoisProposes(int AAnnee) const
{
    int anneeMin = 0, moisMin = 0, anneeMax = 0, moisMax = 0, jour = 0;
    // A bound of 0 decodes to a real month of 1899; the tests on Valeur() below keep that month
    // from trimming anything.
    DecodeDate(FDateMin, anneeMin, moisMin, jour);
    DecodeDate(FDateMax, anneeMax, moisMax, jour);
    QList<int> mois;
    for (int m = 1; m <= 12; ++m) {
        const bool apresMin = FDateMin.Valeur() == 0 || AAnnee != anneeMin || m >= moisMin;
        const bool avantMax = FDateMax.Valeur() == 0 || AAnnee != anneeMax || m <= moisMax;
        if (apresMin && avantMax)
            mois.append(m);
    }
    return mois;
}

// The months in use, without the zeros that fill the unused slots. A position in this list is also
// the position in the combo box.
QList<int> TSXbsSkinMonthCalendar::MoisListe() const
{
    QList<int> mois;
    for (int m : FMoisOfferts)
        if (m != 0)
            mois.append(m);
    return mois;
}

bool TSXbsSkinMonthCalendar::ReconstruireListeMois(int AAnnee)
{
    const QList<int> mois = MoisProposes(AAnnee);
    // The count is compared too, so a combo box that has lost its lines is filled again even when
    // the months are the same.
    if (mois == MoisListe() && FListeMois->count() == mois.size())
        return false;
    // Cleared first: going from twelve months to ten would otherwise leave two old ones at the
    // end.
    FMoisOfferts.fill(0);
    for (qsizetype i = 0; i < mois.size(); ++i)
        FMoisOfferts[size_t(i)] = mois[i];
    FListeMois->InitClear();
    for (int m : mois)
        FListeMois->InitAddStrComboBox(FReglages.LongMonthNames[size_t(m - 1)]);
    return true;
}

// Rewrites the header from FDate. It can come back to itself through ChangementMois and SetDate,
// but on that second pass the list is the same as before, so the change flag is false and the
// calls stop.
void TSXbsSkinMonthCalendar::Rafraichir()
{
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(FDate, annee, mois, jour);
    {
        const QSignalBlocker blocage(FChampAnnee);
        FChampAnnee->SetValue(annee);
    }
    const bool change = ReconstruireListeMois(annee);
    const QList<int> offerts = MoisListe();
    int position = int(offerts.indexOf(mois));
    // A month that is not offered falls back on the nearest end. With months 3 to 10, December
    // gives index 7 (October) and January gives index 0 (March).
    if (position < 0 && !offerts.isEmpty())
        position = mois > offerts.first() ? int(offerts.size()) - 1 : 0;
    FListeMois->InitIndex(position);
    if (change)
        ChangementMois();
    update();
}

void TSXbsSkinMonthCalendar::ChangementMois()
{
    const int position = FListeMois->currentIndex();
    const QList<int> offerts = MoisListe();
    // An empty list has no valid position, and the date then stays as it is.
    if (position < 0 || position >= offerts.size())
        return;
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(FDate, annee, mois, jour);
    const int nouveau = offerts[position];
    // Reached when Rafraichir rebuilds the list around a month still on offer: nothing changes and
    // OnClick is not called.
    if (nouveau == mois)
        return;
    // The day is cut to the length of the new month: 31/01/2024 moved to February gives
    // 29/02/2024. The time of day is kept.
    SetDate(AvecHeureDe(EncodeDate(annee, nouveau, qMin(jour, DaysInAMonth(annee, nouveau))), FDate));
    if (OnClick)
        OnClick();
}

void TSXbsSkinMonthCalendar::ChangementAnnee(int AAnnee)
{
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(FDate, annee, mois, jour);
    // Leaving on an equal year also makes it harmless to be called with the year Rafraichir has
    // just written, since FDate already holds it.
    if (AAnnee < KAnneeMin || AAnnee > KAnneeMax || AAnnee == annee)
        return;
    // SetDate may still move the result. With a lower bound of 15/03/2024, going from 10/01/2025
    // to 2024 gives 10/01/2024, which becomes 15/03/2024.
    SetDate(AvecHeureDe(EncodeDate(AAnnee, mois, qMin(jour, DaysInAMonth(AAnnee, mois))), FDate));
    if (OnClick)
        OnClick();
}

void TSXbsSkinMonthCalendar::ChangeSkinData()
{
    AppliquerSkin();
    DisposerEntete();
}

void TSXbsSkinMonthCalendar::AppliquerSkin()
{
    // Without a skin the colours in use are kept, and the two fields are left alone.
    if (SkinData()) {
        FJeu = SkinData()->SkinJeuxCouleurs();
        FListeMois->SetSXSkinData(SkinData());
        FChampAnnee->SetSXSkinData(SkinData());
    }
    QPalette palette = FEntete->palette();
    palette.setColor(FEntete->backgroundRole(), QColorDeCouleur(FJeu.CouleurFoncee));
    FEntete->setPalette(palette);
    update();
}

// With a frame and a size of 200 by 150, the cells are (199 - 1 - 4) / 7 = 27 pixels wide; the
// remainder of the division stays blank on the right. The height depends on the font, which sets
// where the grid starts.
TGeometrieCalendrier TSXbsSkinMonthCalendar::Geometrie() const
{
    TGeometrieCalendrier g;
    const int bord = AvecCadre() ? 1 : 0;
    g.Gauche = bord;
    g.Haut = bord;
    g.Droite = width() - bord;
    g.Bas = height() - bord;
    g.LargeurCellule = (g.Droite - g.Gauche - 4) / 7;
    g.HautNomsJours = KHauteurEntete + g.Haut + 8;
    g.HautGrille = g.HautNomsJours + QFontMetrics(font()).height() + 1;
    g.HauteurCellule = (g.Bas - g.HautGrille - 4) / 6;
    return g;
}

TDateTime TSXbsSkinMonthCalendar::DatePremiereCellule() const
{
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(FDate, annee, mois, jour);
    const TDateTime premier = EncodeDate(annee, mois, 1);
    // Days of the previous month shown before the 1st, from 0 to 6; the + 7 keeps the remainder
    // from being negative. For 01/09/2024, a Sunday, in weeks starting on Monday: (0 - 1 + 7) % 7
    // = 6, so the grid starts on 26/08/2024. Six rows hold any month, as 6 + 31 is below 42.
    const int ecart = (int(JourSemaineDe(premier)) - int(FFirstDayOfWeek) + 7) % 7;
    return premier.Valeur() - ecart;
}

TDateTime TSXbsSkinMonthCalendar::DateCellule(int AColonne, int ALigne) const
{
    return DatePremiereCellule().Valeur() + ALigne * 7 + AColonne;
}

QRect TSXbsSkinMonthCalendar::RectCliqueCellule(int AColonne, int ALigne) const
{
    const TGeometrieCalendrier g = Geometrie();
    return Bords(g.Gauche + 1 + AColonne * g.LargeurCellule, g.HautGrille + 3 + ALigne * g.HauteurCellule,
                 g.Gauche + 1 + (AColonne + 1) * g.LargeurCellule, g.HautGrille + 3 + (ALigne + 1) * g.HauteurCellule);
}

// The middle of the number and of its loop. It falls inside the rectangle that RectCliqueCellule
// gives for the same cell, so a click on a number finds its own day.
QPoint TSXbsSkinMonthCalendar::CentreCellule(int AColonne, int ALigne) const
{
    const TGeometrieCalendrier g = Geometrie();
    const int bas = g.HautGrille + 3 + (ALigne + 1) * g.HauteurCellule;
    const int gauche = g.Gauche + 2 + AColonne * g.LargeurCellule;
    return QPoint(gauche + g.LargeurCellule / 2, bas - g.HauteurCellule / 2);
}

// Tries the 42 cells one by one. When it returns false, AColonne and ALigne are left untouched.
bool TSXbsSkinMonthCalendar::CelluleSousPoint(const QPoint& APoint, int& AColonne, int& ALigne) const
{
    for (int ligne = 0; ligne < 6; ++ligne)
        for (int colonne = 0; colonne < 7; ++colonne)
            if (RectCliqueCellule(colonne, ligne).contains(APoint)) {
                AColonne = colonne;
                ALigne = ligne;
                return true;
            }
    return false;
}

void TSXbsSkinMonthCalendar::mouseReleaseEvent(QMouseEvent* AEvent)
{
    QWidget::mouseReleaseEvent(AEvent);
    if (AEvent->button() != Qt::LeftButton)
        return;
    const TGeometrieCalendrier g = Geometrie();
    const QPoint point = AEvent->position().toPoint();
    // Qt sends the release to the widget that got the press, even when the pointer has left it
    // since.
    if (!Bords(g.Gauche, g.Haut, g.Droite, g.Bas).contains(point))
        return;
    int colonne = 0, ligne = 0;
    if (!CelluleSousPoint(point, colonne, ligne))
        return;
    const TDateTime date = DateCellule(colonne, ligne);
    // Checked before SetDate, which would accept a refused weekday or a listed date.
    if (EstInterdite(date))
        return;
    // The date is set before the callback because the handler reads it back, as the date field
    // does. A day of a neighbouring month also turns the calendar to that month.
    SetDate(date);
    if (OnNumberClick)
        OnNumberClick();
}

// With Saturdays and Sundays refused, one day forward from a Friday lands on Monday. If the upper
// bound is that Saturday, the forward search finds nothing and the backward one returns to Friday.
// When both fail, the date does not move.
void TSXbsSkinMonthCalendar::Deplacer(int ANombre, bool AMois)
{
    if (ANombre == 0)
        return;
    TDateTime depart = AMois ? IncMonth(FDate, ANombre) : TDateTime(FDate.Valeur() + ANombre);
    if (FDateMin.Valeur() != 0 && depart < FDateMin)
        depart = FDateMin;
    if (FDateMax.Valeur() != 0 && depart > FDateMax)
        depart = FDateMax;
    // The nearest allowed day in the direction of the move, else back from the bound.
    const auto chercher = [this, depart](int APas, TDateTime& ATrouvee) {
        // The limit ends the search when every day within reach is refused, or when it has gone
        // past a bound.
        for (int essai = 0; essai <= 366; ++essai) {
            const TDateTime date = depart.Valeur() + essai * APas;
            if (!EstInterdite(date)) {
                ATrouvee = date;
                return true;
            }
        }
        return false;
    };
    const int pas = ANombre > 0 ? 1 : -1;
    TDateTime date;
    if (chercher(pas, date) || chercher(-pas, date))
        SetDate(date);
}

void TSXbsSkinMonthCalendar::keyPressEvent(QKeyEvent* AEvent)
{
    switch (AEvent->key()) {
    case Qt::Key_Left: Deplacer(-1); break;
    case Qt::Key_Right: Deplacer(1); break;
    case Qt::Key_Up: Deplacer(-7); break;
    case Qt::Key_Down: Deplacer(7); break;
    case Qt::Key_PageUp: Deplacer(-1, true); break;
    case Qt::Key_PageDown: Deplacer(1, true); break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The arrows only move the date; Enter is what picks it.
        if (!EstInterdite(FDate) && OnNumberClick)
            OnNumberClick();
        break;
    default:
        // Returns without accepting, so that a key not handled here can still reach the parent.
        QWidget::keyPressEvent(AEvent);
        return;
    }
    AEvent->accept();
}

void TSXbsSkinMonthCalendar::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // Only the header is laid out here; the grid takes the new size at the next paint.
    DisposerEntete();
}

void TSXbsSkinMonthCalendar::showEvent(QShowEvent* AEvent)
{
    QWidget::showEvent(AEvent);
    // A list found empty is filled with the twelve months, then Rafraichir narrows it to the year
    // shown and selects the month.
    if (FListeMois->count() == 0 && ReconstruireListeMois(0))
        Rafraichir();
}

void TSXbsSkinMonthCalendar::paintEvent(QPaintEvent*)
{
    if (width() <= 0 || height() <= 0)
        return;
    Enregistrement();
    // The picture starts with undefined content and reaches the screen in one go, which avoids
    // flicker. Its painter is closed by the inner block, since the picture must be finished before
    // it is drawn.
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&image);
        DessinerFond(p);
        DessinerGrille(p);
    }
    QPainter(this).drawImage(0, 0, image);
}

void TSXbsSkinMonthCalendar::DessinerFond(QPainter& APeintre)
{
    APeintre.fillRect(rect(), QColorDeCouleur(FJeu.CouleurLight));
    if (AvecCadre()) {
        APeintre.setPen(QColorDeCouleur(FJeu.CouleurMoyen1));
        APeintre.setBrush(Qt::NoBrush);
        // One pixel less each way, because a rectangle drawn with a thin pen extends one pixel
        // beyond its width and height.
        APeintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TSXbsSkinMonthCalendar::DessinerGrille(QPainter& APeintre)
{
    const TGeometrieCalendrier g = Geometrie();
    APeintre.fillRect(Bords(g.Gauche, g.Haut, g.Droite, g.Bas), QColorDeCouleur(FJeu.CouleurLight));
    QFont police = font();
    APeintre.setFont(police);
    APeintre.setBrush(Qt::NoBrush);
    const QFontMetrics mesure(police);

    // The day names.
    for (int colonne = 0; colonne < 7; ++colonne) {
        const int jour = (int(FFirstDayOfWeek) + colonne) % 7;
        const QString nom = FReglages.ShortDayNames[size_t(jour)];
        // The same horizontal formula as CentreCellule, so each name stands over its column of
        // numbers.
        const int x = g.Gauche + 2 + colonne * g.LargeurCellule + g.LargeurCellule / 2;
        APeintre.setPen(FJoursInterdits.Contient(TJourSemaine(jour)) ? QColorDeCouleur(FJeu.CouleurLegere)
                                                                     : QColor(Qt::black));
        APeintre.drawText(x - mesure.horizontalAdvance(nom) / 2, g.HautNomsJours + mesure.ascent(), nom);
    }
    APeintre.fillRect(Bords(g.Gauche + 1, g.HautGrille, g.Droite - 1, g.HautGrille + 1),
                      QColorDeCouleur(FJeu.CouleurFoncee));

    int annee = 0, mois = 0, jour = 0;
    DecodeDate(FDate, annee, mois, jour);
    const TDateTime aujourdhui = JourDe(::orv::Date());
    const QColor selection = palette().color(QPalette::Highlight);
    for (int ligne = 0; ligne < 6; ++ligne)
        for (int colonne = 0; colonne < 7; ++colonne) {
            const TDateTime date = DateCellule(colonne, ligne);
            const QPoint centre = CentreCellule(colonne, ligne);
            int a = 0, m = 0, j = 0;
            DecodeDate(date, a, m, j);
            QFont policeJour = police;
            policeJour.setBold(FBoldDays);
            QColor couleur;
            // The order of these tests decides: a refused day is drawn as refused even when it is
            // the date held in FDate, and then gets no filled loop.
            if (EstInterdite(date)) {
                couleur = QColorDeCouleur(FJeu.CouleurClaire);
                policeJour.setItalic(true);
            } else if (date.Valeur() == FDate.Valeur()) {
                // Drawn before the number, which its filled inside would otherwise cover.
                DessinerMarque(APeintre, centre, true, selection);
                couleur = Qt::white;
            } else if (m == mois && a == annee) {
                couleur = QColorDeCouleur(FJeu.CouleurFoncee);
            } else {
                couleur = QColorDeCouleur(FJeu.CouleurMoyen2);
                policeJour.setItalic(true);
            }
            APeintre.setFont(policeJour);
            APeintre.setPen(couleur);
            const QRect cellule(centre.x() - g.LargeurCellule / 2, centre.y() - g.HauteurCellule / 2,
                                g.LargeurCellule, g.HauteurCellule);
            APeintre.drawText(cellule, Qt::AlignCenter, QString::number(j));
            if (date.Valeur() == aujourdhui.Valeur())
                DessinerMarque(APeintre, centre, false, QColorDeCouleur(FJeu.CouleurFoncee));
        }
}

void TSXbsSkinMonthCalendar::DessinerMarque(QPainter& APeintre, const QPoint& ACentre, bool ASelection,
                                            const QColor& ACouleur) const
{
    // A hand-drawn loop around the number, made of short strokes.
    struct TTrait
    {
        // Left, top, right and bottom edges relative to the centre, the last two excluded. With
        // the offsets 17 and 8 used below, a stroke must stay within -17 to 16 across and -8 to 9
        // down to fit the picture.
        int G, H, D, B;
    };
    std::vector<TTrait> traits = {{2, -6, 8, -4},   {7, -5, 11, -3},  {11, -4, 13, -3},  {11, -3, 14, -2},
                                  {12, -2, 14, 3},  {10, 3, 13, 4},   {6, 4, 11, 6},     {-10, 5, 7, 7},
                                  {-12, 4, -9, 6},  {-14, 3, -12, 5}, {-15, 2, -13, 3},  {-16, 1, -14, 2},
                                  {-15, 0, -13, 1}, {-14, -2, -12, 0}, {-12, -3, -10, -1}};
    // These strokes close the top of the loop. The other set leaves a gap there, so that mark is
    // an open outline and must not be filled.
    if (ASelection)
        traits.insert(traits.end(), {{-10, -4, -7, -2}, {-7, -5, -5, -4}, {-5, -6, 2, -5}});
    else
        traits.insert(traits.end(), {{-10, -4, -8, -2}, {-16, -7, 3, -5}});

    // Drawn on a small picture around the centre so that the closed loop can be filled.
    const QPoint origine(ACentre.x() - 17, ACentre.y() - 8);
    QImage marque(33, 17, QImage::Format_ARGB32_Premultiplied);
    marque.fill(Qt::transparent);
    // The colour has to be opaque: the fill recognises the loop and the pixels already done by
    // reading this exact value back, which a premultiplied picture guarantees only without
    // transparency.
    const QRgb trait = ACouleur.rgba();
    for (const TTrait& t : traits)
        for (int y = t.H; y < t.B; ++y)
            for (int x = t.G; x < t.D; ++x)
                marque.setPixel(x + 17, y + 8, trait);
    if (ASelection) {
        // The inside, flood-filled from the left of the number up to the loop.
        std::vector<QPoint> pile = {QPoint(-11 + 17, 1 + 8)};
        while (!pile.empty()) {
            const QPoint p = pile.back();
            pile.pop_back();
            // The limits are tested first, so that no pixel is read outside the picture. The
            // second test stops at the loop and at pixels already filled, which is what ends the
            // fill.
            if (!marque.rect().contains(p) || marque.pixel(p) == trait)
                continue;
            marque.setPixel(p, trait);
            // Only the four direct neighbours are followed, so strokes that touch by a corner are
            // enough to hold the fill in.
            pile.insert(pile.end(), {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
        }
    }
    APeintre.drawImage(origine, marque);
}

} // namespace orv

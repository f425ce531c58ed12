/*
 * Draws what surrounds and underlies the cells of a printed grid: the title, the rulers of the
 * year, the availability marks and the holiday texts. ImprimerTitreEtReglettes writes the title
 * and then calls the rulers from top to bottom: months, dates, weeks. Each ruler sets the block's
 * cell height, takes its lines at the reference line and moves that line down, so the order of
 * calls is the order on the page. The rulers share the cutting done by Decouper, which keeps their
 * weeks aligned. Font changes sit in TFontSauvegarde scopes, so the canvas gets its font back
 * after each piece.
 */
#include "printing/grillesimprimees/ImprimableGrilleOV.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/communs/DisponibilitesImp.h"
#include "printing/communs/OptionsImprimableGrilleOV.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CouleursTraceGrille.h"
#include "printing/grille/MatriceDisponibilites.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/SourcesGrilles.h"
#include "printing/grillesimprimees/CalendrierGrilles.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesCalendrier.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

namespace {

// The highlight of the printed weeks: pale yellow.
constexpr TColor CouleurSemaineImprimee = 0x00CCFFFF;
// One share more than there are weeks: the cells of the date ruler lean to the right by a cell's
// width, and the last share gives room to the top of week 52.
constexpr int32_t NombreCellulesReglette = 53;
constexpr int32_t SemainesReglette = 52;
// The most marks in one cell, and the count used when a spacing is zero and cannot divide.
constexpr int32_t MarquesParCelluleMax = 30;

// The label area (the left tenth of the line) and the width of one of the 53 cells.
struct TDecoupageReglette
{
    TRect Libelle;
    // The left edge of week 1, which is also the right edge of the label.
    int32_t Gauche = 0;
    int32_t LargeurCellule = 0;

    // Weeks count from 1. With Gauche at 100 and cells 16 wide, week 3 spans 132 to 148. The
    // result is not bounded, so the caller keeps the week within 1 to 52.
    TRect Cellule(int32_t ASemaine, const TRect& ALigne) const
    {
        const int32_t x = Gauche + (ASemaine - 1) * LargeurCellule;
        return TRect{x, ALigne.Top, x + LargeurCellule, ALigne.Bottom};
    }
};

TDecoupageReglette Decouper(const TRect& ALigne)
{
    TDecoupageReglette d;
    const auto libelle = int32_t(std::lround(ALigne.Largeur() / 10.0));
    d.Libelle = TRect{ALigne.Left, ALigne.Top, ALigne.Left + libelle, ALigne.Bottom};
    d.Gauche = d.Libelle.Right;
    d.LargeurCellule = (ALigne.Largeur() - libelle) / NombreCellulesReglette;
    return d;
}

// Indexed by week number, with place 0 unused. Weeks outside 1 to 52 are dropped, which keeps the
// index inside the array whatever the domain holds.
std::array<bool, SemainesReglette + 1> SemainesPresentes(const TypeDomaine& ADomaine)
{
    std::array<bool, SemainesReglette + 1> r{};
    for (const uint32_t s : ADomaine.EnTableau())
        if (s >= 1 && s <= uint32_t(SemainesReglette))
            r[s] = true;
    return r;
}

// Four points, in pixels of the pages being generated.
int32_t HauteurMinLibelle()
{
    return TPoliceImpression(QString(), 4, 4).TailleSouhaiteeEnPixels();
}

// Whole days of a date difference. Rounding goes down, also below zero: half a day before the
// first date counts as -1.
int32_t EnJours(double AValeur)
{
    return int32_t(std::floor(AValeur));
}

} // namespace

TImprimableGrilleOV::TImprimableGrilleOV(TRapport& ARapport, Possede<TSourcesGrilles> ASourcesGrilles,
                                         TContexteGrillesImp& AContexte)
    : TImprimableGrille(ARapport, std::move(ASourcesGrilles)), FContexte(AContexte)
{
}

TImprimableGrilleOV::~TImprimableGrilleOV() = default;

// The options belong to the base class and are held under a more general type. A printable created
// with options of another class fails here with an exception and does not go on with a null
// pointer.
TOptionsImprimableGrilleOV& TImprimableGrilleOV::OptionsGrilleOV() const
{
    auto* options = dynamic_cast<TOptionsImprimableGrilleOV*>(&OptionsGrille());
    if (!options)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    return *options;
}

void TImprimableGrilleOV::DonnerLignesEnTete(QStringList& ALignes)
{
    // The list is emptied first, so the result is one line or none. A header made of spaces counts
    // as absent, but a real one is added with its spaces.
    ALignes.clear();
    if (!FEntete.trimmed().isEmpty())
        ALignes << FEntete;
}

// ---------------------------------------------------------------------------------------------
// Title

void TImprimableGrilleOV::ImprimerTitreEtReglettes(TBlocImpression& ABloc, bool AAvecLimiteDomaineDiscontinu)
{
    const TOptionsImprimableGrilleOV& o = OptionsGrilleOV();
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t hauteurPolice = o.RenduTitre.Police.TailleSouhaiteeEnPixels();
    // The cell height comes before GetLignes and AvancerLigneRef, which count in lines of that
    // height; the other order would place the title with the height left by the previous step.
    ABloc.SetHauteurCellule(hauteurPolice + o.MargesTexte.HautEnPixels() + o.MargesTexte.BasEnPixels());
    const TRect ligne = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
    {
        TFontSauvegarde sauvegarde(canvas.Police);
        canvas.Police.SetHauteurCaractere(hauteurPolice);
        canvas.Police.Nom = o.RenduTitre.Police.Nom;
        canvas.Police.Pas = TFontPitch::fpDefault;
        canvas.Police.Style = o.RenduTitre.StylePolice;
        canvas.Police.Couleur = clBlack;
        const TSourcesGrilles& sources = SourcesGrilles();
        QString titre;
        // The longest wording narrower than the line wins. When none fits, the loop ends with the
        // abbreviated one in titre, and the fitted writing below may shrink it down to the minimum
        // size.
        for (const TypeLongueurLibelle longueur :
             {TypeLongueurLibelle::tiLibelleLong, TypeLongueurLibelle::tiLibelleCourt, TypeLongueurLibelle::tiLibelleAbrege}) {
            titre = sources.StrTitreGrilleCourante(o, longueur, AAvecLimiteDomaineDiscontinu);
            if (canvas.TextWidth(titre) < ligne.Largeur())
                break;
        }
        EcrireTexteAjusteAvecMarges(canvas, ligne, titre, o.RenduTitre.Police.TailleMinEnPixels(), o.RenduTitre.Alignement,
                                    taCenter, true, QStringLiteral("."));
    }
    // The reference moves after the font scope has closed, so the rulers start from the canvas's
    // own font.
    ABloc.AvancerLigneRef(1, true);
    const TOptionsTitre& titre = o.OptionsTitre;
    // This tests the options alone; each ruler checks again, through AvecReglette, that more than
    // one week is active.
    if (titre.AvecRegletteActifEtChoisi() && (titre.AvecDateSurReglette || titre.AvecSemaineSurReglette)) {
        // A margin of zero still takes one pixel, so the cell height is never zero.
        ABloc.SetHauteurCellule(std::max(o.RenduTitre.MargeSousTitre.VerticalEnPixels(), 1));
        ABloc.AvancerLigneRef(1, true);
        // Dates bring two rulers, since the day numbers say nothing without the months above them.
        if (titre.AvecDateSurReglette) {
            DessinerRegletteMois(ABloc);
            DessinerRegletteDates(ABloc);
        }
        if (titre.AvecSemaineSurReglette)
            DessinerRegletteSemaines(ABloc);
    }
    // The gap between the title block and the grid is kept with or without rulers.
    ABloc.SetHauteurCellule(std::max(o.RenduTitre.MargeTitre.VerticalEnPixels(), 1));
    ABloc.AvancerLigneRef(1, true);
}

// ---------------------------------------------------------------------------------------------
// Availability marks

void TImprimableGrilleOV::PasDesMarques(int32_t ALongueur, int32_t AEspaceMarque, int32_t ALongueurMin,
                                        int32_t& ANombre, int32_t& APas)
{
    // The number of marks is the smallest of three limits: the room a mark asks for, the minimum
    // step and the fixed cap. A length of 100 with a room of 20 and a minimum of 8 gives min(5,
    // 12, 30) = 5 marks and a step of 20.
    const int32_t parEspace = AEspaceMarque > 0 ? ALongueur / AEspaceMarque : MarquesParCelluleMax;
    const int32_t parMinimum = ALongueurMin > 0 ? ALongueur / ALongueurMin : MarquesParCelluleMax;
    ANombre = std::min({parEspace, parMinimum, MarquesParCelluleMax});
    // Below three marks the step is half the length, so a short cell is cut in two: a length of 30
    // with the same limits gives a count of 1 and a step of 15. The divisor is thus at least 2,
    // but a tiny length can still give a step of 0.
    APas = ALongueur / (ANombre < 3 ? 2 : ANombre);
}

void TImprimableGrilleOV::DessinerMarquesDispo(TCanevasImp& ACanvas, const TRect& ARect, bool AHorairesEnLigne,
                                               const QString& AMarque)
{
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.Nom = OptionsExige().Police.Nom;
    ACanvas.Police.Style = 0;
    // The marks keep the canvas's current character height unless an X of that height would not
    // fit the cell; the height is only ever reduced.
    const int32_t ajustee = TDessinImp::CalculerTaillePolice(ACanvas, ARect, QStringLiteral("X"));
    ACanvas.Police.SetHauteurCaractere(std::min(ACanvas.Police.HauteurCaractere(), ajustee));
    const int32_t hauteur = ACanvas.Police.HauteurCaractere();
    const TConvertisseurUnitesImp& convertisseur = DonnerConvertisseurCourant();
    int32_t nombre = 0, pas = 0;
    if (AHorairesEnLigne) {
        // Along a row a mark asks for twice the character height, and the step aims at no less
        // than 0.2 cm.
        PasDesMarques(ARect.Largeur(), 2 * hauteur, convertisseur.CentimetresEnPixelsX(0.2L), nombre, pas);
        // A step of 0 would leave x where it is and the loop below would not end.
        if (pas <= 0)
            return;
        // Only whole steps are drawn: a width of 103 with a step of 20 holds five marks and leaves
        // 3 pixels blank on the right.
        for (int32_t x = ARect.Left; x + pas <= ARect.Right; x += pas)
            TDessinImp::EcrireTexteAjuste(ACanvas, TRect{x, ARect.Top, x + pas, ARect.Bottom}, AMarque, 1, taCenter,
                                          taCenter, false, QString());
    } else {
        // Down a column one and a half character heights are enough for a mark; the rest mirrors
        // the horizontal case.
        PasDesMarques(ARect.Hauteur(), int32_t(1.5 * hauteur), convertisseur.CentimetresEnPixelsY(0.2L), nombre, pas);
        if (pas <= 0)
            return;
        for (int32_t y = ARect.Top; y + pas <= ARect.Bottom; y += pas)
            TDessinImp::EcrireTexteAjuste(ACanvas, TRect{ARect.Left, y, ARect.Right, y + pas}, AMarque, 1, taCenter,
                                          taCenter, false, QString());
    }
}

void TImprimableGrilleOV::DessinerDisponibilites(bool AHorairesEnLigne, bool ADessinerAvantQuadrillage,
                                                 TCoordsUtilesGrille& ACoordsUtiles,
                                                 TMatriceDisponibilites* AMatriceDispos, TBlocImpression& ABloc)
{
    // The marks belong to the pass made before the grid's lines, so the lines are drawn over them.
    // In the other pass, or without a matrix, there is nothing to do.
    if (!AMatriceDispos || !ADessinerAvantQuadrillage)
        return;
    TCanevasImp& canvas = *ABloc.Canvas();
    for (int32_t t = 0; t < AMatriceDispos->NombreTranche(); ++t)
        for (int32_t h = 0; h < AMatriceDispos->NombreHoraire(); ++h) {
            // A null entry, or availabilities of another class, gives a null pointer here and the
            // cell stays without marks.
            const auto* dispos = dynamic_cast<const TDisponibilitesImp*>(AMatriceDispos->GetDispos(t, h));
            if (!dispos)
                continue;
            // Unavailability is tested first and wins: a cell that has both it and a wish shows
            // minus signs. A cell with neither is skipped.
            QString marque;
            if (dispos->GetPresence(TDisponibilitesImp::Indisponibilite))
                marque = QStringLiteral("-");
            else if (dispos->GetPresence(TDisponibilitesImp::Voeu))
                marque = QStringLiteral("+");
            else
                continue;
            // One hour of one slice at a time, so a run of unavailable hours is marked cell by
            // cell and its marks restart at each hour.
            DessinerMarquesDispo(canvas, DonnerRectCellulesCours(ABloc, ACoordsUtiles, h, h, t, 0), AHorairesEnLigne,
                                 marque);
        }
}

// ---------------------------------------------------------------------------------------------
// Fonts

void TImprimableGrilleOV::PropagerPoliceImprimable()
{
    TOptionsImprimableGrille& o = OptionsGrille();
    const QString& nom = o.Police.Nom;
    o.RenduTitre.Police.Nom = nom;
    o.PoliceCommentaire.Nom = nom;
    // The footer's font lives in the report's options, not in the grid's, so this change reaches
    // beyond this printable.
    Rapport().Options().PolicePied.Nom = nom;
    o.PoliceHoraires.Nom = nom;
    o.PoliceTranches.Nom = nom;
    // The hours follow the main font's minimum size but never go above 6, so they can shrink
    // further than the cells' text.
    o.PoliceHoraires.TailleMin = std::min<TypePica>(o.Police.TailleMin, 6);
    // The hours are set one size below the main font from 9 upwards and keep its size under that:
    // 12 gives 11, 10 gives 9, 9 gives 8 and 8 stays 8.
    if (o.Police.TailleSouhaitee > 9)
        o.PoliceHoraires.TailleSouhaitee = TypePica(o.Police.TailleSouhaitee - 1);
    else if (o.Police.TailleSouhaitee == 9)
        o.PoliceHoraires.TailleSouhaitee = 8;
    else
        o.PoliceHoraires.TailleSouhaitee = o.Police.TailleSouhaitee;
}

// ---------------------------------------------------------------------------------------------
// Rulers

bool TImprimableGrilleOV::AvecReglette() const
{
    // A ruler places the printed weeks within the year, and with one week or none the three rulers
    // draw nothing.
    return OptionsGrilleOV().GetDomaineActif().NombreSemaines() > 1;
}

void TImprimableGrilleOV::DessinerRegletteSemaines(TBlocImpression& ABloc)
{
    // The return comes before the cell height and the reference line are touched, so an absent
    // ruler leaves no blank line.
    if (!AvecReglette())
        return;
    const TOptionsImprimableGrilleOV& o = OptionsGrilleOV();
    TCanevasImp& canvas = *ABloc.Canvas();
    ABloc.SetHauteurCellule(o.HauteurLigneCommentaireStd());
    const TRect ligne = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
    const TDecoupageReglette d = Decouper(ligne);
    // The lookup is made once, before the loop over the weeks asks it 52 times.
    const auto presentes = SemainesPresentes(o.GetDomaineActif());
    TBaseXiOV& base = FContexte.Base();
    const TDateTime premiere = base.ParametresTemps()->PremiereDate();
    {
        TFontSauvegarde sauvegarde(canvas.Police);
        canvas.Police.Nom = o.PoliceCommentaire.Nom;
        canvas.Police.Style = 0;
        canvas.Police.Couleur = clBlack;
        canvas.Police.SetHauteurCaractere(o.PoliceCommentaire.TailleSouhaiteeEnPixels(-1));
        TDessinImp::EcrireTexteAjuste(canvas, d.Libelle,
                                      Txt_(o.AvecSemainesCalendaires ? u"EcrImpCalendrierNoCalendaire"
                                                                     : u"EcrImpCalendrierNoSemaine"),
                                      HauteurMinLibelle(), taLeftJustify, taCenter, true, QStringLiteral("."));
        // The cells have the same width, so one size worked out on week 1 with a two-digit number
        // serves the whole ruler and the numbers look alike.
        const TRect modele = d.Cellule(1, ligne);
        canvas.Police.SetHauteurCaractere(std::min(o.PoliceCommentaire.TailleSouhaiteeEnPixels(-1),
                                                   TDessinImp::CalculerTaillePolice(canvas, modele, QStringLiteral("52"))));
        for (int32_t s = 1; s <= SemainesReglette; ++s) {
            const TRect cellule = d.Cellule(s, ligne);
            // The fill comes first, then the number and the frame, since a fill painted later
            // would cover them.
            if (presentes[size_t(s)]) {
                TDessinImp::PeindreRect(canvas, cellule, CouleurSemaineImprimee);
                // A calendar number is worked out from the date of the week's first day; otherwise
                // the cell shows the position s in the school year.
                const int32_t numero =
                    o.AvecSemainesCalendaires
                        ? TMethodesCalendrier::NumeroSemaine(DateDuJourGrille(base, 0, s), premiere, true)
                        : s;
                TDessinImp::EcrireTexte(canvas, cellule, QString::number(numero), taCenter, taCenter, false, QString());
                TDessinImp::EncadrerRect(canvas, cellule, impTraitCadre);
            } else {
                // Weeks that are not printed have no sides, so a run of them reads as one plain
                // band. Weeks 1 and 52 close the ruler at its two ends.
                TypeTraitsCellule traits = impTraitHaut | impTraitBas;
                if (s == 1)
                    traits |= impTraitGauche;
                if (s == SemainesReglette)
                    traits |= impTraitDroite;
                TDessinImp::EncadrerRect(canvas, cellule, traits);
            }
        }
    }
    ABloc.AvancerLigneRef(1, true);
}

void TImprimableGrilleOV::DessinerRegletteMois(TBlocImpression& ABloc)
{
    if (!AvecReglette())
        return;
    const TOptionsImprimableGrilleOV& o = OptionsGrilleOV();
    TCanevasImp& canvas = *ABloc.Canvas();
    ABloc.SetHauteurCellule(o.HauteurLigneCommentaireStd());
    const TRect ligne = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
    const TDecoupageReglette d = Decouper(ligne);
    const TDateTime premiere = FContexte.Base().ParametresTemps()->PremiereDate();
    // The ruler covers 52 x 7 = 364 days, so the last day is 363 after the first: from 31 August
    // 2026 to 29 August 2027.
    const TDateTime derniere(double(premiere) + 363);
    const TFormatSettings& format = FormatSettingsFrancais();
    {
        TFontSauvegarde sauvegarde(canvas.Police);
        canvas.Police.Nom = o.PoliceCommentaire.Nom;
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = fsBold;
        canvas.Police.SetHauteurCaractere(o.PoliceCommentaire.TailleSouhaiteeEnPixels());
        TDessinImp::EcrireTexteAjuste(canvas, d.Libelle,
                                      FormatDateTime(QStringLiteral("yyyy"), premiere, format) + QStringLiteral(" - ") +
                                          FormatDateTime(QStringLiteral("yyyy"), derniere, format),
                                      HauteurMinLibelle(), taLeftJustify, taCenter, true, QStringLiteral("."));
        canvas.Police.Style = 0;
        const int32_t hauteurMois = o.PoliceCommentaire.TailleSouhaiteeEnPixels(-1);
        canvas.Police.SetHauteurCaractere(hauteurMois);
        // The months start one cell to the right of the weeks, above the tops of the leaning cells
        // that DessinerRegletteDates draws underneath.
        const TRect zone{d.Gauche + d.LargeurCellule, ligne.Top, ligne.Right, ligne.Bottom};
        const int32_t jours = std::max(1, EnJours(double(derniere) - double(premiere)));
        // Thousandths of a pixel for each day, in 64-bit integers, so that rounding does not build
        // up over the year. Cells 16 wide give 16 x 52 x 1000 / 363 = 2292, and day 30 then falls
        // 68 pixels from the left of the zone.
        const int64_t echelle = int64_t(d.LargeurCellule) * SemainesReglette * 1000 / jours;
        auto x = [&](TDateTime AJour) {
            // The first month usually begins before the first date and the last may end after the
            // last one; the bounds keep both edges inside the zone.
            const int64_t v = zone.Left + echelle * EnJours(double(AJour) - double(premiere)) / 1000;
            return int32_t(std::clamp<int64_t>(v, zone.Left, zone.Right));
        };
        int annee = 0, mois = 0, jour = 0;
        DecodeDate(premiere, annee, mois, jour);
        // The loop starts on the first of the month that holds the first date and moves on through
        // debut = suivant at the end of its body, so a continue added here would not advance.
        for (TDateTime debut = EncodeDate(annee, mois, 1); double(debut) <= double(derniere);) {
            const TDateTime suivant = IncMonth(debut, 1);
            const TRect rect{x(debut), zone.Top, x(suivant), zone.Bottom};
            DecodeDate(debut, annee, mois, jour);
            const int32_t joursDuMois = DaysInAMonth(annee, mois);
            // The days of this month that fall after the ruler's end, negative for a month wholly
            // inside. With the last day on 29 August 2027, August gives 2.
            const int32_t depassement = EnJours(double(suivant) - 1 - double(derniere));
            // A month with more than half of its days beyond the end has no name and no sides, as
            // has one with no width.
            if (depassement <= joursDuMois / 2 && rect.Largeur() > 0) {
                QString nom = format.LongMonthNames[size_t(mois - 1)];
                // The full name is kept only if it fits at the normal height; otherwise the short
                // one is taken, and may still be reduced.
                if (TDessinImp::CalculerTaillePolice(canvas, rect, nom) < hauteurMois)
                    nom = format.ShortMonthNames[size_t(mois - 1)];
                TDessinImp::EcrireTexteAjuste(canvas, rect, nom, 1, taCenter, taCenter, true, QStringLiteral("."));
                TDessinImp::EncadrerRect(canvas, rect, impTraitGauche | impTraitDroite);
            }
            // The bottom line is drawn for unnamed months too, so it runs unbroken under the
            // ruler.
            TDessinImp::EncadrerRect(canvas, rect, impTraitBas);
            debut = suivant;
        }
    }
    ABloc.AvancerLigneRef(1, true);
}

void TImprimableGrilleOV::DessinerRegletteDates(TBlocImpression& ABloc)
{
    if (!AvecReglette())
        return;
    const TOptionsImprimableGrilleOV& o = OptionsGrilleOV();
    TCanevasImp& canvas = *ABloc.Canvas();
    ABloc.SetHauteurCellule(o.HauteurLigneCommentaireStd(-1));
    // Two lines are taken because the dates are written at a slant; the reference has to move down
    // by the same two at the end.
    const TRect ligne = ABloc.GetLignes(ABloc.NumLigneRef(), 2);
    const TDecoupageReglette d = Decouper(ligne);
    // A cell without width or height has no usable slant, so the ruler is given up before the
    // reference line moves.
    if (d.LargeurCellule <= 0 || ligne.Hauteur() <= 0)
        return;
    const auto presentes = SemainesPresentes(o.GetDomaineActif());
    TBaseXiOV& base = FContexte.Base();
    const TJoursOuvres& ouvres = base.ParametresTemps()->JoursOuvres();
    // The index of the week's last open day, counted from 0: six open days give 5. It stays at 0
    // when there are none.
    const int32_t dernierJour = std::max(0, ouvres.Count() - 1);
    const TFormatSettings& format = FormatSettingsFrancais();
    // The text rises along the cell's diagonal; the cells lean the other way.
    const double angleTexte = std::atan2(double(ligne.Hauteur()), double(d.LargeurCellule)) * 180.0 / M_PI;
    // The text angle is measured from the horizontal and the lean of the cell from the vertical,
    // and together they make 90 degrees: a cell 16 wide and 40 high gives about 68 and 22.
    const double angleCellule = std::atan2(double(d.LargeurCellule), double(ligne.Hauteur())) * 180.0 / M_PI;
    {
        TFontSauvegarde sauvegarde(canvas.Police);
        canvas.Police.Nom = o.PoliceCommentaire.Nom;
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        canvas.Police.SetHauteurCaractere(o.PoliceCommentaire.TailleSouhaiteeEnPixels(-1));
        TDessinImp::EcrireTexteAvecAngle(canvas, d.Libelle, Txt_(u"SupConstdu-au"), angleTexte, taRightJustify);
        // The distance between the two slanted sides, which is narrower than the cell is wide: for
        // 16 by 40 it is 16 x cos(21.8) = 14. The dates are sized to this width.
        const auto largeurTexte = int32_t(d.LargeurCellule * std::cos(std::atan2(double(d.LargeurCellule),
                                                                                  double(ligne.Hauteur()))));
        const TRect modele{0, 0, std::max(1, largeurTexte), ligne.Hauteur()};
        canvas.Police.SetHauteurCaractere(std::min(o.PoliceCommentaire.TailleSouhaiteeEnPixels(-1),
                                                   TDessinImp::CalculerTaillePolice(canvas, modele, QStringLiteral("00-00"))));
        // An active week reads as its first and last open days: with 7 and 12 September the text
        // is 07-12. The parallelogram is painted before the text, which it would otherwise cover.
        for (int32_t s = 1; s <= SemainesReglette; ++s) {
            const TRect cellule = d.Cellule(s, ligne);
            if (presentes[size_t(s)]) {
                TDessinImp::EncadrerParallelogramme(canvas, cellule, angleCellule, 1.0, CouleurSemaineImprimee);
                const QString texte = FormatDateTime(QStringLiteral("dd"), DateDuJourGrille(base, 0, s), format) +
                                      QStringLiteral("-") +
                                      FormatDateTime(QStringLiteral("dd"), DateDuJourGrille(base, dernierJour, s), format);
                TDessinImp::EcrireTexteAvecAngle(canvas, cellule, texte, angleTexte, taCenter);
            } else {
                TDessinImp::EncadrerRect(canvas, cellule, impTraitBas);
                // The slanted strokes that close the ruler at weeks 1 and 52 go one cell to the
                // right from bottom to top, to match the leaning cells; the last one ends in the
                // 53rd share.
                const int32_t decalage = ligne.Hauteur() > 0 ? d.LargeurCellule : 0;
                if (s == 1)
                    TDessinImp::TracerTrait(canvas, cellule.Left, cellule.Bottom, cellule.Left + decalage, cellule.Top);
                if (s == SemainesReglette)
                    TDessinImp::TracerTrait(canvas, cellule.Right, cellule.Bottom, cellule.Right + decalage, cellule.Top);
            }
        }
    }
    // Two lines, as taken from GetLignes above; one would let the next ruler overlap the dates.
    ABloc.AvancerLigneRef(2, true);
}

void TImprimableGrilleOV::EcrireTexteFerie(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, bool AEnBas,
                                           bool AEnTravers) const
{
    if (ATexte.isEmpty() || ARect.EstVide())
        return;
    constexpr double Angle = 45.0;
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.Nom = OptionsExige().Police.Nom;
    ACanvas.Police.Style = fsBold;
    ACanvas.Police.Couleur = clTexteJourFerie;
    ACanvas.Police.SetTaille(200);
    // The size of one copy over the whole rectangle gives the step of the copies; each copy is
    // then fitted to its share.
    const int32_t hauteur = TDessinImp::CalculerTaillePoliceAvecAngle(ACanvas, ARect, ATexte, Angle);
    // A height of 0 means the text cannot be fitted into the rectangle, which is then left without
    // any.
    if (hauteur == 0)
        return;
    ACanvas.Police.Hauteur = hauteur;
    // A step is the width of the text plus a quarter for the gap. A text 80 wide gives 100, so a
    // rectangle 120 wide and 350 high, with both directions allowed, gets three copies down and
    // one across.
    const int32_t pas = std::max(1, ACanvas.TextWidth(ATexte) + ACanvas.TextWidth(ATexte) / 4);
    // A direction that was not asked for keeps a single copy, and so does a side shorter than one
    // step; the counts are at least 1 and can divide below.
    const int32_t nbBas = AEnBas ? std::max(1, ARect.Hauteur() / pas) : 1;
    const int32_t nbTravers = AEnTravers ? std::max(1, ARect.Largeur() / pas) : 1;
    const int32_t h = ARect.Hauteur() / nbBas;
    const int32_t l = ARect.Largeur() / nbTravers;
    for (int32_t i = 0; i < nbBas; ++i)
        for (int32_t j = 0; j < nbTravers; ++j) {
            // The shares are whole pixels, so a few may stay uncovered at the right and at the
            // bottom: 350 in three gives 116 each and leaves 2.
            const TRect zone{ARect.Left + j * l, ARect.Top + i * h, ARect.Left + (j + 1) * l, ARect.Top + (i + 1) * h};
            // A lone copy fills the whole rectangle and already has its size; several copies need
            // one worked out for the smaller share.
            if (nbBas * nbTravers > 1)
                ACanvas.Police.Hauteur = TDessinImp::CalculerTaillePoliceAvecAngle(ACanvas, zone, ATexte, Angle);
            TDessinImp::EcrireTexteAvecAngle(ACanvas, zone, ATexte, Angle, taCenter);
        }
}

// Each pair holds the first and last hour of a run, both included. Hours on days 0, 0, 0, 1, 1
// give (0, 2) and (3, 4), and a slice without hours gives an empty list.
std::vector<std::pair<int32_t, int32_t>> TImprimableGrilleOV::PlagesJours(TCoordsUtilesGrille& ACoords,
                                                                          TypeTrancheImp ATranche)
{
    std::vector<std::pair<int32_t, int32_t>> r;
    for (int32_t h = 0; h < ACoords.NbHoraires(); ++h) {
        // The hour is compared with the end of the last run only, so a day that came back after
        // another would start a new run.
        if (!r.empty() && ACoords.Jour(ATranche, h) == ACoords.Jour(ATranche, r.back().second))
            r.back().second = h;
        else
            r.emplace_back(h, h);
    }
    return r;
}

} // namespace orv

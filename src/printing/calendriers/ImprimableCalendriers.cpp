#include "printing/calendriers/ImprimableCalendriers.h"

#include "controls/socle/Canevas.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/calendriers/DessinCalendrierPeriode.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QStringLiteral>

#include <algorithm>

namespace orv {

namespace {

constexpr TColor KArgentEntete = 0x00C0C0C0;

int AnneeDe(TDateTime ADate)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return a;
}

} // namespace

TImprimableCalendriers::TImprimableCalendriers(TRapport& ARapport, const TAnneeCalendrier& AAnnee)
    : TImprimableOldListe(ARapport), FAnnee(AAnnee)
{
    for (uint32_t s = 1; s <= 52; ++s)
        FSemaineAImprimer.Inclure(s);
}

void TImprimableCalendriers::Preparer(const std::vector<TCalendrierAImprimer>& ACalendriers)
{
    FCalendriers = ACalendriers;
}

void TImprimableCalendriers::Construire(int32_t ALignesParPage)
{
    const bool parPeriode = Disposition == TDispositionCalendrier::ParPeriode;
    TOptionsLignesCalendriers options;
    options.ParPeriode = parPeriode;
    options.AvecPeriodeVide = AvecPeriodeVide;
    options.AvecUnCalendrierParPage = AvecUnCalendrierParPage;
    options.NoirEtBlanc = EstNoirEtBlanc();
    options.LignesParPage = std::max(1, ALignesParPage);
    FLignes = LignesImpressionCalendriers(FCalendriers, options, TxtOuDefaut(u"SupConstPériode2", QStringLiteral("Période")));
    InitSourcesListes(int32_t(FLignes.size()));
}

void TImprimableCalendriers::DebuterImpression()
{
    OptionsOldListe().NombreLignesFixes = Disposition == TDispositionCalendrier::ParPeriode ? 4 : 1;
    // The lines a band are known with the first band; until then one line a page.
    FConstruit = false;
    Construire(1);
    TImprimableOldListe::DebuterImpression();
}

bool TImprimableCalendriers::ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    if (!FConstruit) {
        FConstruit = true;
        const int32_t hauteur = std::max(1, OptionsOldListe().HauteurLigneListe());
        Construire(ABloc.Rect().Hauteur() / hauteur - OptionsOldListe().NombreLignesFixes);
    }
    return TImprimableOldListe::ImprimerBloc(ABloc, AEstNouvellePage);
}

bool TImprimableCalendriers::Lire(int32_t APosition)
{
    FPosition = APosition;
    return APosition >= 1 && APosition <= int32_t(FLignes.size());
}

const TypeImpression* TImprimableCalendriers::LigneCourante() const
{
    return FPosition >= 1 && FPosition <= int32_t(FLignes.size()) ? &FLignes[size_t(FPosition - 1)] : nullptr;
}

const TCalendrierAImprimer* TImprimableCalendriers::CalendrierCourant() const
{
    const TypeImpression* ligne = LigneCourante();
    if (!ligne)
        return nullptr;
    for (const auto& c : FCalendriers)
        if (c.Numero == ligne->NumeroCalendrier)
            return &c;
    return nullptr;
}

QString TImprimableCalendriers::Annees() const
{
    const int debut = AnneeDe(FAnnee.PremiereDate);
    const int fin = AnneeDe(TDateTime(FAnnee.PremiereDate.Valeur() + 363.0));
    return debut == fin ? QString::number(debut) : QStringLiteral("%1 - %2").arg(debut).arg(fin);
}

void TImprimableCalendriers::DefinirColonnes()
{
    if (Disposition == TDispositionCalendrier::ParPeriode) {
        const long double largeur = LargeurBande() * 10.0L;
        DefinirColonneImp(largeur * 0.11L, 0, clBlack, [this](TImprimableOldListe&, int32_t l, TMarque m, TCanevasImp& c,
                                                               const TRect& r) { DessinerColonneLibelles(l, m, c, r); });
        DefinirColonneImp(largeur * 0.89L, 0, clBlack, [this](TImprimableOldListe&, int32_t l, TMarque m, TCanevasImp& c,
                                                               const TRect& r) { DessinerColonneSemaines(l, m, c, r); });
    } else {
        DefinirColonneImp(LargeurBande() * 10.0L, 0, clBlack,
                          [this](TImprimableOldListe&, int32_t l, TMarque m, TCanevasImp& c, const TRect& r) {
                              DessinerColonneCalendrier(l, m, c, r);
                          });
    }
}

void TImprimableCalendriers::DessinerColonneLibelles(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                     const TRect& ARect)
{
    if (AMarque.Titre) {
        if (ALigne == 0)
            ImprimerCellule(ACanvas, ARect, Annees(), DT_LEFT, 0, clWhite, fsBold, clBlack, true);
        else if (ALigne == 3)
            ImprimerCellule(ACanvas, ARect,
                            FAnnee.SemainesCalendaires ? TxtOuDefaut(u"EcrImpCalendrierNoCalendaire", QStringLiteral("N° calendaire"))
                                        : TxtOuDefaut(u"EcrImpCalendrierNoSemaine", QStringLiteral("N° semaine")),
                            DT_RIGHT | DT_VCENTER, 0, clWhite, 0, clBlack, true);
        return;
    }
    const TypeImpression* ligne = LigneCourante();
    if (!ligne || ligne->GenreLigne == TypeGenreLigne::tiVide)
        return;
    const bool calendrier = ligne->GenreLigne == TypeGenreLigne::tiDomaineCalendrier;
    const int32_t w = ARect.Largeur() / 10;
    TRect texte = ARect;
    if (!calendrier)
        texte.Left += w;
    ImprimerCellule(ACanvas, ARect, QString(), 0, 15, ligne->CouleurAlternance, 0, clBlack, false);
    ImprimerCellule(ACanvas, TRect{texte.Left, texte.Top, texte.Right - w, texte.Bottom}, ligne->NomPeriodeCalendrier,
                    calendrier ? DT_LEFT : DT_LEFT | DT_VCENTER, 0, ligne->CouleurAlternance, calendrier ? fsBold : 0,
                    clBlack, true);
    ImprimerCellule(ACanvas, TRect{ARect.Right - w, ARect.Top, ARect.Right, ARect.Bottom},
                    QString::number(ligne->DomainePeriodeCalendrier == TypeDomaineHebdomadaire{}
                                        ? 0
                                        : [&] {
                                              int32_t n = 0;
                                              for (uint32_t s = 1; s <= 52; ++s)
                                                  n += ligne->DomainePeriodeCalendrier.Contient(s) ? 1 : 0;
                                              return n;
                                          }()),
                    DT_CENTER | DT_VCENTER, 15, clWhite, 0, clBlack, true);
}

void TImprimableCalendriers::DessinerColonneSemaines(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                     const TRect& ARect)
{
    const int32_t w = ARect.Largeur() / 53;
    const auto cellule = [&](int32_t ASemaine) {
        return TRect{ARect.Left + (ASemaine - 1) * w, ARect.Top, ARect.Left + ASemaine * w, ARect.Bottom};
    };
    const TDateTime premiere = FAnnee.PremiereDate;
    if (AMarque.Titre) {
        if (ALigne == 0) {
            // Months on a scale of 52 week cells for 363 days, one cell right of the strips.
            const int32_t debut = ARect.Left + w;
            const double echelle = 52.0 * w / 363.0;
            for (uint32_t rang = 1; rang <= 13; ++rang) {
                int annee = 0, mois = 0;
                FAnnee.Mois(rang, annee, mois);
                const double premier = EncodeDate(annee, mois, 1).Valeur() - std::floor(premiere.Valeur());
                const double suivant = premier + DaysInAMonth(annee, mois);
                if (suivant - 363.0 > (suivant - premier) / 2.0)
                    break;
                const TRect r{std::max(debut, debut + int32_t(echelle * premier)), ARect.Top,
                              std::min(ARect.Right, debut + int32_t(echelle * suivant)), ARect.Bottom};
                if (r.EstVide())
                    continue;
                QString nom = NomMoisCalendrier(mois, true);
                if (ACanvas.TextWidth(nom) > r.Largeur())
                    nom = NomMoisCalendrier(mois, false);
                ImprimerCellule(ACanvas, r, nom, DT_CENTER | DT_VCENTER, 15, KArgentEntete, 0, clBlack, true);
            }
        } else if (ALigne == 3) {
            for (int32_t s = 1; s <= 52; ++s)
                ImprimerCellule(ACanvas, cellule(s),
                                QString::number(FAnnee.SemaineAffichee(TDateTime(premiere.Valeur() + 7.0 * (s - 1)))),
                                DT_CENTER | DT_VCENTER, 15, clWhite, fsBold, clBlack, true);
        }
        return;
    }
    const TypeImpression* ligne = LigneCourante();
    if (!ligne || ligne->GenreLigne == TypeGenreLigne::tiVide)
        return;
    const bool calendrier = ligne->GenreLigne == TypeGenreLigne::tiDomaineCalendrier;
    const bool vide = ligne->DomainePeriodeCalendrier == TypeDomaineHebdomadaire{};
    for (int32_t s = 1; s <= 52; ++s) {
        const bool dans = ligne->DomainePeriodeCalendrier.Contient(uint32_t(s));
        const TColor fond = calendrier || dans ? ligne->CouleurAlternance : clWhite;
        uint8_t cadre = 8 | 2;
        if (vide)
            cadre = 15;
        else if (dans)
            cadre |= 4 | 1;
        else
            cadre = uint8_t(cadre | (s == 1 ? 1 : 0) | (s == 52 ? 4 : 0));
        ImprimerCellule(ACanvas, cellule(s), dans ? QString::number(FAnnee.SemaineAffichee(TDateTime(premiere.Valeur() + 7.0 * (s - 1)))) : QString(),
                        DT_CENTER | DT_VCENTER, cadre, fond, calendrier ? fsBold : 0, clBlack, true);
    }
}

void TImprimableCalendriers::DessinerColonneCalendrier(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                       const TRect& ARect)
{
    (void)ALigne;
    const TypeImpression* ligne = LigneCourante();
    if (AMarque.Titre) {
        // The title of the page: the label of the calendar on the band's first row.
        const TCalendrierAImprimer* c = CalendrierCourant();
        if (!c)
            return;
        const int32_t taille = ACanvas.Police.Taille();
        ACanvas.Police.SetTaille(taille + 1);
        ImprimerCellule(ACanvas, ARect, c->Libelle + QStringLiteral("  ") + Annees(), DT_CENTER, 0, clWhite, fsBold,
                        clBlack, true);
        ACanvas.Police.SetTaille(taille);
        return;
    }
    if (!ligne || ligne->GenreLigne != TypeGenreLigne::tiDomaineCalendrier)
        return;
    const TCalendrierAImprimer* c = CalendrierCourant();
    if (!c)
        return;
    TPeriodesCalendrier periodes;
    periodes.Semaines = c->Semaines;
    periodes.Libelles = c->Libelles;
    const bool portrait = Rapport().Options().Orientation == TPrinterOrientation::poPortrait;
    TDessinCalendrierPeriode dessin(*this, FAnnee, FSemaineAImprimer, FPeriodeAImprimer, periodes, portrait, ACanvas);
    const TRect zone = GetRectangleContenu();
    switch (Disposition) {
    case TDispositionCalendrier::ParJourAnnuel:
        dessin.DessinerCalendrierParJourAnnuel(zone, AvecNumeroSemaine, PreciserLeJour, AvecLegendePeriode);
        break;
    case TDispositionCalendrier::ParJourMois: dessin.DessinerCalendrier(zone, AvecNumeroSemaine, AvecLegendePeriode); break;
    case TDispositionCalendrier::ParSemaineAnnuel:
        dessin.DessinerCalendrierParSemaineAnnuel(zone, AvecNumeroSemaine, PreciserLeJour, AvecLegendePeriode);
        break;
    default: dessin.DessinerCalendrierParSemaineMois(zone, AvecNumeroSemaine, AvecLegendePeriode); break;
    }
}

} // namespace orv

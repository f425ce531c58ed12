#include "screens/impression/presence/ImprimableDomaineDePresence.h"

#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/dessin/DessinImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "screens/impression/presence/DessinDomaineDePresence.h"
#include "screens/impression/presence/GenreDomaineDePresence.h"

#include <QImage>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

constexpr TColor KArgentPresence = 0x00C0C0C0;
constexpr uint32_t KGauchePresence = DT_LEFT | DT_VCENTER;
constexpr uint32_t KDroitePresence = DT_RIGHT | DT_VCENTER;
constexpr uint32_t KCentrePresence = DT_CENTER | DT_VCENTER;
// The frame is a bit mask, one bit a side: 1 and 4 the two vertical sides, 8 the top, 2 the
// bottom. All four together make the 15 passed for a full frame.
constexpr uint8_t KCotes = 1 | 4;
constexpr uint8_t KHaut = 8;
constexpr uint8_t KBas = 2;

int AnneeDe(TDateTime ADate)
{
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(ADate, annee, mois, jour);
    return annee;
}

} // namespace

// The catalogue, the list and the genre are kept by reference and must outlive the printable.
TImprimableDomaineDePresence::TImprimableDomaineDePresence(TRapport& ARapport, const TCatalogueColonnes& ACatalogue,
                                                           const TSXSkinListeParametrable& AListe,
                                                           const TGenreDomaineDePresence& AGenre)
    : TImprimableOldListe(ARapport), FCatalogue(ACatalogue), FListe(AListe), FGenre(AGenre)
{
}

// Takes over the rows, so pointers given earlier by LigneCourante are no longer valid. AJours is
// kept and called later, while a calendar is drawn, so whatever it captures must live until the
// print ends.
void TImprimableDomaineDePresence::Init(std::vector<TLigneDomaineDePresence> ALignes,
                                        const TOptionsDomaineDePresence& AOptions, TAnneeCalendrier AAnnee,
                                        std::function<TJoursDePresence(uint32_t)> AJours, TColor ACouleurJourPresent)
{
    FLignes = std::move(ALignes);
    FOptions = AOptions;
    FAnnee = std::move(AAnnee);
    FJours = std::move(AJours);
    FCouleurJourPresent = ACouleurJourPresent;
    // The two heading lines before the band is measured: the rows a page follow from them.
    OptionsOldListe().NombreLignesFixes = 2;
}

int32_t TImprimableDomaineDePresence::NombreLignesAImprimer() const
{
    // A calendar claims a whole page of lines for its row: 3 rows at 40 lines a page give 120
    // lines. The floor of 1 keeps the rows counted when the lines a page are still 0. Lire divides
    // by the same number, so the two must change together.
    const int32_t n = int32_t(FLignes.size());
    return FOptions.EstCalendrier ? n * std::max(1, OptionsOldListe().NombreLignesParPage) : n;
}

QString TImprimableDomaineDePresence::Banniere(const QString& ANom) const
{
    const int premiere = AnneeDe(FAnnee.PremiereDate);
    // Day 363 after the first is the last day of 52 whole weeks. From 1 September 2025 it falls on
    // 30 August 2026 and the banner reads 2025 - 2026; from 1 January 2024 it stays in 2024 and a
    // single year is shown.
    const int derniere = AnneeDe(TDateTime(FAnnee.PremiereDate.Valeur() + 363.0));
    QString texte = ANom + QStringLiteral("  ") + QString::number(premiere);
    if (derniere != premiere)
        texte += QStringLiteral(" - ") + QString::number(derniere);
    return texte;
}

void TImprimableDomaineDePresence::DebuterImpression()
{
    // Set again before the base class starts, in case the options were changed since Init.
    OptionsOldListe().NombreLignesFixes = 2;
    TImprimableOldListe::DebuterImpression();
}

// In calendar form page n is the document of row n, named after it. The name is cleared first, so
// a page outside the rows returns false with an empty name.
bool TImprimableDomaineDePresence::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    if (!FOptions.EstCalendrier)
        return TImprimableOldListe::NouveauDocument(ANumeroPage, ANomDocument);
    ANomDocument.clear();
    if (ANumeroPage < 1 || ANumeroPage > int32_t(FLignes.size()))
        return false;
    ANomDocument = FLignes[size_t(ANumeroPage - 1)].Nom;
    return true;
}

void TImprimableDomaineDePresence::DefinirColonnes()
{
    // The names are rebuilt with the columns; in calendar form the list stays empty.
    FNoms.clear();
    if (FOptions.EstCalendrier) {
        DefinirColonneImp(LargeurBande() * 10, 0, clBlack,
                          [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                 const TRect& ARect) { DessinerCalendrier(ALigne, AMarque, ACanvas, ARect); });
        return;
    }
    const int32_t n = FListe.NbColVisibleImpression();
    for (int32_t p = 1; p <= n; ++p) {
        QString nom;
        FListe.NomColonneAffichee(p, nom);
        // A column of another list prints nothing.
        if (!FGenre.Obligatoires.contains(nom) && !FGenre.Autorisees.contains(nom))
            continue;
        FNoms << nom;
        // The index passed is the position in FNoms, not p, so skipped columns leave no gap. If
        // the second of three displayed columns is foreign, the first and third get indices 0 and
        // 1.
        DefinirColonneIndice(
            FListe.LargeurImpressionColonne(p), 0, clBlack,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { DessinerCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(FNoms.size() - 1));
    }
}

bool TImprimableDomaineDePresence::Lire(int32_t APosition)
{
    // A calendar takes a page: the page's lines stand for its row.
    const int32_t parPage = std::max(1, OptionsOldListe().NombreLignesParPage);
    // With 40 lines a page, positions 1 to 40 give row 1 and position 41 gives row 2. In list form
    // the position is the row itself.
    FRang = FOptions.EstCalendrier ? (APosition - 1) / parPage + 1 : APosition;
    return FRang >= 1 && FRang <= int32_t(FLignes.size());
}

// Gives null when FRang is outside the rows; the drawing methods test for it before reading the
// row.
const TLigneDomaineDePresence* TImprimableDomaineDePresence::LigneCourante() const
{
    return FRang >= 1 && FRang <= int32_t(FLignes.size()) ? &FLignes[size_t(FRang - 1)] : nullptr;
}

uint8_t CadreLigneDomaineDePresence(int32_t ALigne, int32_t AFixes, int32_t AParPage, bool ADerniere)
{
    uint8_t cadre = KCotes;
    if (ALigne == AFixes)
        cadre |= KHaut;
    if (ADerniere || (ALigne - AFixes + 1) % std::max(1, AParPage) == 0)
        cadre |= KBas;
    return cadre;
}

uint8_t TImprimableDomaineDePresence::CadreLigne(int32_t ALigne) const
{
    const TOptionsImprimableOldListe& o = OptionsOldListe();
    return CadreLigneDomaineDePresence(ALigne, o.NombreLignesFixes, o.NombreLignesParPage, FRang == int32_t(FLignes.size()));
}

void TImprimableDomaineDePresence::DessinerTitre(TCanevasImp& ACanvas, const TRect& ARect, const QString& ANom) const
{
    // The bold font is set before the measuring below, since the choice of label depends on the
    // width in that font.
    AffecterFont(ACanvas, clBlack, fsBold);
    TypeInfosColonne infos;
    QString libelle;
    if (TInfosColonneImp::GetByNom(FCatalogue, FGenre.Liste, ANom, infos)) {
        libelle = infos.LibelleLong;
        // The long label needs a margin of two "i" widths: in a cell of 100 with an "i" of 3, a
        // text of 95 exceeds 94 and the short label is taken. A column missing from the catalogue
        // still gets its grey cell, without text.
        if (ACanvas.TextWidth(libelle) > ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i")))
            libelle = infos.LibelleCourt;
    }
    (void)ImprimerCellule(ACanvas, ARect, libelle, KCentrePresence, 15, KArgentPresence, fsBold, clBlack, true);
}

void TImprimableDomaineDePresence::DessinerCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                   const TRect& ARect, uint32_t AIndice)
{
    if (AIndice >= uint32_t(FNoms.size()))
        return;
    const QString& nom = FNoms[qsizetype(AIndice)];
    // The band comes before the title test because it draws its two heading lines separately, the
    // label and then the months, where other columns merge them.
    if (nom == FGenre.ColonnePresents) {
        DessinerPresents(ALigne, AMarque, ACanvas, ARect);
        return;
    }
    if (AMarque.Titre) {
        // One title over both heading lines, drawn with the second.
        if (ALigne == 1) {
            TRect r = ARect;
            FusionLignes(r, 0, 1);
            DessinerTitre(ACanvas, r, nom);
        }
        return;
    }
    const TLigneDomaineDePresence* ligne = LigneCourante();
    if (!AMarque.ContenuDansXi || !ligne)
        return;
    // A column the row has no text for yields an empty string, and its cell is still drawn and
    // framed.
    const QString texte = ligne->Textes.value(nom);
    if (FGenre.ColonnesNom.contains(nom))
        DessinerNom(ACanvas, ARect, *ligne, texte);
    else if (nom == FGenre.ColonneSexe && !EstNoirEtBlanc())
        DessinerSexe(ACanvas, ARect, texte);
    else
        (void)ImprimerCellule(ACanvas, ARect, texte, FGenre.ColonnesADroite.contains(nom) ? KDroitePresence : KGauchePresence, 0,
                              clWhite, 0, clBlack, true);
    // The frame comes last so that the cell's background does not cover it.
    AffecterCadre(ACanvas, ARect, CadreLigne(ALigne), clBlack);
}

void TImprimableDomaineDePresence::DessinerNom(TCanevasImp& ACanvas, const TRect& ARect, const TLigneDomaineDePresence& ALigne,
                                               const QString& ATexte) const
{
    switch (ALigne.Style) {
    case TypeStyleNomPresence::Normal:
        (void)ImprimerCellule(ACanvas, ARect, ATexte, KGauchePresence, 0, clWhite, 0, clBlack, true);
        return;
    case TypeStyleNomPresence::Promotion:
        (void)ImprimerCellule(ACanvas, ARect, ATexte, KGauchePresence, 0, clWhite, fsBold, clBlack, true);
        return;
    case TypeStyleNomPresence::Composante: {
        // Indented by the row's height, the part's colour in a square of half of it a quarter
        // of it from the corner.
        const int32_t h = ARect.Hauteur();
        // For a height of 20 the square runs from 5 to 15 on both axes, counted from the corner,
        // and the text starts at 20, clear of it.
        const TRect carre{ARect.Left + h / 4, ARect.Top + h / 4, ARect.Left + h / 4 + h / 2, ARect.Top + h / 4 + h / 2};
        AffecterFond(ACanvas, carre, ALigne.CouleurPartie, true);
        TRect texte = ARect;
        texte.Left += h;
        AffecterFont(ACanvas, clBlack, fsItalic);
        AffecterChaine(ACanvas, texte, ATexte, KGauchePresence, true, QStringLiteral("."));
        return;
    }
    }
}

void TImprimableDomaineDePresence::DessinerSexe(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte) const
{
    // The fill wipes the cell, so it has to precede the frame and the picture. The picture's
    // square is then cut by one unit on each side to keep it off the frame.
    AffecterFond(ACanvas, ARect, clWhite, true);
    AffecterCadre(ACanvas, ARect, 15, clBlack);
    TRect carre = TDessinImp::ReductionCarre(ARect, 0.875);
    carre = TRect{carre.Left + 1, carre.Top + 1, carre.Right - 1, carre.Bottom - 1};
    const bool feminin = ATexte.trimmed() == QLatin1String("F");
    const QImage& image = DonnerImageDepuisCache(feminin ? QStringLiteral("SexeVenus") : QStringLiteral("SexeMars"));
    TDessinImp::DessinerImageSurCanvas(ACanvas, carre, &image, false, clNone);
}

void TImprimableDomaineDePresence::DessinerPresents(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                    const TRect& ARect)
{
    // Headings and rows take the band from the same function with the same number of weeks, which
    // keeps the months above their weeks.
    const TRect bande = RectangleBandeDomaineDePresence(ARect, NombreSemainesDomaineDePresence);
    const bool noirEtBlanc = EstNoirEtBlanc();
    if (AMarque.Titre) {
        AffecterFond(ACanvas, ARect, KArgentPresence, true);
        if (ALigne == 0) {
            DessinerTitre(ACanvas, ARect, FGenre.ColonnePresents);
        } else if (ALigne == 1) {
            PanelMois(*this, ACanvas, bande, FAnnee.PremiereDate, NombreSemainesDomaineDePresence, true, noirEtBlanc,
                      FOptions.Couleurs.Fond1, FOptions.Couleurs.Fond2);
            AffecterCadre(ACanvas, ARect, 15, clBlack);
        }
        return;
    }
    const TLigneDomaineDePresence* ligne = LigneCourante();
    if (!AMarque.ContenuDansXi || !ligne)
        return;
    // The month background goes first, the row's presence over it and the frame last; another
    // order would hide the presence.
    PanelMois(*this, ACanvas, bande, FAnnee.PremiereDate, NombreSemainesDomaineDePresence, false, noirEtBlanc,
              FOptions.Couleurs.Fond1, FOptions.Couleurs.Fond2);
    PanelDomaineRessourceCourante(*this, ACanvas, bande, NombreSemainesDomaineDePresence, noirEtBlanc,
                                  FOptions.Couleurs.Presence, ligne->Presence);
    AffecterCadre(ACanvas, ARect, CadreLigne(ALigne), clBlack);
}

void TImprimableDomaineDePresence::DessinerCalendrier(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                      const TRect& ARect)
{
    const TLigneDomaineDePresence* ligne = LigneCourante();
    // Without a current row nothing is drawn, the banner included.
    if (!ligne)
        return;
    if (AMarque.Titre) {
        if (ALigne != 0)
            return;
        TRect r = ARect;
        FusionLignes(r, 0, 1);
        // The size is raised by one for the banner and put back afterwards, since the canvas is
        // shared with the drawing that follows.
        const int32_t taille = ACanvas.Police.Taille();
        ACanvas.Police.SetTaille(taille + 1);
        (void)ImprimerCellule(ACanvas, r, Banniere(ligne->Nom), OptionsOldListe().AvecTitre ? DT_LEFT : DT_CENTER, 0, clWhite,
                              fsBold, clBlack, true);
        ACanvas.Police.SetTaille(taille);
        return;
    }
    // The callback runs for the page's other lines too, but the calendar is drawn once, on the
    // first content line, over the whole content area and not within ARect.
    if (ALigne != OptionsOldListe().NombreLignesFixes)
        return;
    // The days are asked for by the row's number when its page is drawn. The test matters because
    // calling an empty std::function throws.
    const TJoursDePresence jours = FJours ? FJours(ligne->Numero) : TJoursDePresence{};
    TypeDomaineHebdomadaire semaines;
    // All weeks are included whatever the row's presence, which reaches the calendar through the
    // days alone.
    for (uint32_t s = 1; s <= uint32_t(NombreSemainesDomaineDePresence); ++s)
        semaines.Inclure(s);
    const bool portrait = Rapport().Options().Orientation == TPrinterOrientation::poPortrait;
    TDessinCalendrierPresence dessin(*this, FAnnee, semaines, portrait, ACanvas, jours, FCouleurJourPresent);
    const TRect zone = GetRectangleContenu();
    if (FOptions.CalendrierAImprimer == TypeCalendrierAImprimer::Annuel)
        dessin.DessinerCalendrierParJourAnnuel(zone, FOptions.AvecNumeroSemaine, true, false);
    else
        dessin.DessinerCalendrier(zone, FOptions.AvecNumeroSemaine, false);
}

} // namespace orv

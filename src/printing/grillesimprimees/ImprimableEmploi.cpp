/*
 * Prints what surrounds the courses of a timetable grid: its title, the public holiday texts, the
 * block beneath it and the name of the document each page belongs to. The block beneath is handled
 * in two steps, one giving its height and columns and the other drawing it. Both steps use the
 * same conditions, line height and text cutting, so a change to one must be made to the other.
 * Teachers get the recap table there, while groups, classes and students get lines of reminder
 * text.
 */
#include "printing/grillesimprimees/ImprimableEmploi.h"

#include "printing/aides/CleUnique.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/SourcesGrilles.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/RecapitulatifCFA.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "printing/aides/OptionsTitre.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <QStringList>

namespace orv {

namespace {

using G = TypeGenreRessourceGrilleImp;

// The reminder's font: the printable's face at the comment font's desired size, regular, black.
void PrendrePoliceRappel(TCanevasImp& ACanvas, const TOptionsImprimable& AOptions)
{
    // Overwrites the canvas font without keeping the old one, so each caller sets up a
    // TFontSauvegarde first.
    ACanvas.Police.Nom = AOptions.Police.Nom;
    ACanvas.Police.SetHauteurCaractere(AOptions.PoliceCommentaire.TailleSouhaiteeEnPixels());
    ACanvas.Police.Style = 0;
    ACanvas.Police.Couleur = clBlack;
}

int32_t HauteurLigneRappel(const TOptionsImprimable& AOptions)
{
    // Measuring and drawing both use this height. Margins of 2 pixels above and below a 10-pixel
    // font give 14.
    return AOptions.MargesTexte.HautEnPixels() + AOptions.PoliceCommentaire.TailleSouhaiteeEnPixels() +
           AOptions.MargesTexte.BasEnPixels();
}

// The recap's columns: the row heading, then the eight totals.
constexpr int32_t KColonnesRecapitulatif = 9;
// Also closes the running total when no week is active.
constexpr uint32_t KSemainesRecapitulatif = 52;

// The recap shows a line of the printed weeks when several are printed and the title's ruler
// does not already number them.
bool AvecLigneSemainesRecapitulatif(const TOptionsImprimableEmploi& AOptions)
{
    const TOptionsTitre& titre = AOptions.OptionsTitre;
    // A ruler without week numbers does not count, so the recap still shows its own line of weeks.
    const bool regletteNumerotee = titre.AvecRegletteActifEtChoisi() && titre.AvecSemaineSurReglette;
    return AOptions.GetDomaineActif().NombreSemaines() > 1 && !regletteNumerotee;
}


} // namespace

TImprimableEmploi::TImprimableEmploi(TRapport& ARapport, Possede<TRessourcesGrilles> ASources,
                                     TContexteGrillesImp& AContexte)
    : TImprimableGrilleOV(ARapport, std::move(ASources), AContexte)
{
    // OptionsEmploi casts to this class without a check, so the options set here must stay of this
    // type or a descendant.
    SetOptions(FairePossede<TOptionsImprimableEmploi>(TParametresBaseGrilleImp::DeLaBase(AContexte.Base())));
}

TOptionsImprimableEmploi& TImprimableEmploi::OptionsEmploi() const
{
    return static_cast<TOptionsImprimableEmploi&>(OptionsGrilleOV());
}

TRessourcesGrilles& TImprimableEmploi::RessourcesGrilles() const
{
    // The unchecked cast holds because the constructor accepts no other kind of source.
    return static_cast<TRessourcesGrilles&>(SourcesGrilles());
}

void TImprimableEmploi::ImprimerTitreGrille(TBlocImpression& ABloc)
{
    ImprimerTitreEtReglettes(ABloc, OptionsEmploi().GrilleAImprimer ==
                                        TOptionsImprimableEmploi::TypeGrilleImprimer::impUneLigneParSemaine);
}

// Writes one text per run of places belonging to a day, taking the day from the first place of the
// run. A day without a holiday text is skipped.
void TImprimableEmploi::DessinerJoursFeries(bool AHorairesEnLigne, TBlocImpression& ABloc,
                                            TCoordsUtilesGrille& ACoordsUtiles)
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const int32_t ref = ABloc.NumLigneRef();
    for (int32_t i = 0; i < ACoordsUtiles.NbTranchesUtiles(); ++i) {
        const TypeTrancheImp tranche = ACoordsUtiles.TranchesUtiles()[size_t(i)];
        for (const auto& [premier, dernier] : PlagesJours(ACoordsUtiles, tranche)) {
            const QString texte = SourcesGrilles().TexteJourFerie(tranche, ACoordsUtiles.Jour(tranche, premier), o);
            if (texte.isEmpty())
                continue;
            // Lines count from the block's reference line and columns from 1. For slot index 2 and
            // places 4 to 7, hours in lines give lines ref+4 to ref+7 of column 3; otherwise the
            // text covers columns 5 to 8 of line ref+2.
            const TRect r = AHorairesEnLigne ? ABloc.GetCellulesParRange(ref + premier, i + 1, ref + dernier, i + 1)
                                             : ABloc.GetCellulesParRange(ref + i, premier + 1, ref + i, dernier + 1);
            EcrireTexteFerie(*ABloc.Canvas(), r, texte, AHorairesEnLigne, !AHorairesEnLigne);
        }
    }
}

// Gives the reminder already cut to the width, one entry per printed line, so that its size can be
// counted before it is drawn. A genre not handled here, or an option switched off, gives an empty
// list.
QStringList TImprimableEmploi::LignesRappel(TCanevasImp& ACanvas, int32_t ALargeur) const
{
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    const TRessourcesGrilles& grilles = RessourcesGrilles();
    QStringList textes;
    switch (grilles.GenreImp()) {
    case G::GroupeImp:
        if (o.AvecCompositionRegroupements)
            textes << grilles.GetTextesComposantesRegroupementCourant();
        break;
    case G::ClasseImp:
    case G::EleveImp:
        if (o.AvecPeriodesCalendrierEnBasPage)
            grilles.GetTextesPeriodesCalendrierCourant(textes);
        break;
    default:
        break;
    }
    QStringList lignes;
    // The reminder's font must be in place before the cutting, which measures the text with the
    // canvas. The previous font comes back on return.
    TFontSauvegarde sauvegarde(ACanvas.Police);
    PrendrePoliceRappel(ACanvas, o);
    for (const QString& texte : textes) {
        if (texte.isEmpty())
            continue;
        QStringList coupees;
        TDessinImp::DecomposerTexte(ACanvas, texte, ALargeur, QStringLiteral(","), &coupees);
        // A text for which the cutting returns nothing is kept whole on one line rather than lost.
        lignes << (coupees.isEmpty() ? QStringList{texte} : coupees);
    }
    return lignes;
}

void TImprimableEmploi::TailleInfosSousBloc(TBlocImpression& ABloc, int32_t& AHauteur, int32_t& ANbColonnes)
{
    // Zeroed first, so each early return means that nothing goes under the grid.
    AHauteur = 0;
    ANbColonnes = 0;
    const G genre = RessourcesGrilles().GenreImp();
    if (genre == G::ProfesseurImp) {
        if (!AvecRecapitulatif())
            return;
        const TOptionsImprimableEmploi& o = OptionsEmploi();
        const int32_t l = HauteurLigneRappel(o);
        const int32_t marge = o.MargeCommentaire.VerticalEnPixels();
        // Two rows are the headings and the period, the third is the running total. With lines of
        // 14 and a margin of 6, three rows take 3 * 14 + 6 = 48, and the line of weeks with its
        // own margin brings this to 68. These terms follow the steps of ImprimerRecapitulatif.
        AHauteur = (o.AvecCumulDebutAnneePourProf ? 3 : 2) * l + marge;
        if (AvecLigneSemainesRecapitulatif(o))
            AHauteur += l + marge;
        ANbColonnes = KColonnesRecapitulatif;
        return;
    }
    if (genre != G::GroupeImp && genre != G::ClasseImp && genre != G::EleveImp)
        return;
    // The width must be the one ImprimerInfosSousBloc uses, or the text would be cut into another
    // number of lines than the height allows for.
    const QStringList lignes = LignesRappel(*ABloc.Canvas(), ABloc.Taille().width());
    if (lignes.isEmpty())
        return;
    AHauteur = int32_t(lignes.size()) * HauteurLigneRappel(OptionsEmploi());
    ANbColonnes = 1;
}

// The last condition tests that a function was handed in, not that it has figures for this
// teacher; that is known when it is called.
bool TImprimableEmploi::AvecRecapitulatif() const
{
    return RessourcesGrilles().GenreImp() == G::ProfesseurImp && OptionsEmploi().AvecRecapitulatifCCCAPourProfRequisEtValide() &&
           Contexte().FiguresCFA;
}

void TImprimableEmploi::ImprimerRecapitulatif(TBlocImpression& ABloc)
{
    const TypeRessourceGrilleImp* grille = RessourcesGrilles().GrilleCourante();
    if (!grille || !AvecRecapitulatif())
        return;
    const std::optional<TFiguresRecapitulatifCFA> figures = Contexte().FiguresCFA(grille->NumeroRessourceGrille);
    // A teacher without figures gets no table, and the height already given for it stays blank.
    if (!figures)
        return;
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t l = HauteurLigneRappel(o);
    const int32_t marge = o.MargeCommentaire.VerticalEnPixels();
    TFontSauvegarde sauvegarde(canvas.Police);
    PrendrePoliceRappel(canvas, o);
    // Has to come before the cells are asked for, since the rows below are laid out by line number
    // at this height.
    ABloc.SetHauteurCellule(l);
    const auto ecrire = [&](const TRect& ARect, const QString& ATexte, bool AEncadre) {
        if (AEncadre)
            ABloc.EncadrerRect(ARect, impTraitCadre);
        if (!ATexte.isEmpty())
            EcrireTexteAvecMarges(canvas, ARect, ATexte, taCenter, taCenter, true, QStringLiteral("."));
    };
    // The block advances in lines, so the margin is turned into a fraction of one: 6 pixels over a
    // line of 14 is about 0.43. The test on the height avoids dividing by zero.
    const auto avancerMarge = [&] {
        if (l > 0 && marge > 0)
            ABloc.AvancerLigneRef(double(marge) / l);
    };
    avancerMarge();
    const TypeDomaine actives = o.GetDomaineActif();
    if (AvecLigneSemainesRecapitulatif(o)) {
        const int32_t ligne = ABloc.NumLigneRef();
        ecrire(ABloc.GetCellule(ligne, 1), Txt_(u"SupPrUtlSEMAINE"), false);
        const TRect etendue = ABloc.GetCellulesParRange(ligne, 2, ligne, KColonnesRecapitulatif);
        // Whole division keeps the cells equal and leaves the remainder at the right: 1000 pixels
        // give 52 cells of 19, or 988, with 12 unused.
        const int32_t largeur = (etendue.Right - etendue.Left) / int32_t(KSemainesRecapitulatif);
        for (uint32_t s = 1; s <= KSemainesRecapitulatif; ++s) {
            const int32_t gauche = etendue.Left + int32_t(s - 1) * largeur;
            const TRect cellule{gauche, etendue.Top, gauche + largeur, etendue.Bottom};
            // Week s is bit s of the mask, so the shift is by s and not s - 1. An inactive week
            // keeps its frame but shows no number.
            ecrire(cellule, (actives.Masquee() >> s) & 1u ? QString::number(s) : QString(), true);
        }
        ABloc.AvancerLigneRef(1, true);
        avancerMarge();
    }
    // The title goes unframed in column 1 and the eight texts in columns 2 to 9, then the block
    // moves down a line for the next row.
    const auto rangee = [&](const QString& ATitre, const std::array<QString, 8>& ATextes) {
        const int32_t ligne = ABloc.NumLigneRef();
        ecrire(ABloc.GetCellule(ligne, 1), ATitre, false);
        for (int32_t c = 0; c < 8; ++c)
            ecrire(ABloc.GetCellule(ligne, c + 2), ATextes[size_t(c)], true);
        ABloc.AvancerLigneRef(1, true);
    };
    // Headings and figures are paired by position alone, so this order must follow that of
    // TextesRecapitulatifCFA.
    rangee(QString(), {Txt_(u"SupConstApport1"), Txt_(u"SupConstT12"), Txt_(u"SupConstT2_conv.5"), Txt_(u"SupConstT2_prog.5"),
                       Txt_(u"SupConstT2_réal.6"), Txt_(u"SupConstT32"), Txt_(u"SupConstA12"), Txt_(u"SupConstA22")});
    // A single week is named by its number; several weeks, or none, take the general period label.
    const QString periode = actives.NombreSemaines() == 1
                                ? Txt_(u"SupConstSemaine") + u' ' + QString::number(actives.PremiereSemaine())
                                : Txt_(u"SupConstPeriode7");
    rangee(periode, TextesRecapitulatifCFA(*figures, actives));
    if (o.AvecCumulDebutAnneePourProf) {
        TypeDomaine depuisLeDebut;
        // Runs from week 1 whatever the first printed week: printing weeks 10 to 12 totals weeks 1
        // to 12. The empty case is tested first because it has no last week to read.
        depuisLeDebut.AjouterIntervalle(1, actives.EstVide() ? KSemainesRecapitulatif : actives.DerniereSemaine());
        rangee(Txt_(u"SupConstCUMUL"), TextesRecapitulatifCFA(*figures, depuisLeDebut));
    }
}

void TImprimableEmploi::ImprimerInfosSousBloc(TBlocImpression& ABloc)
{
    if (RessourcesGrilles().GenreImp() == G::ProfesseurImp) {
        ImprimerRecapitulatif(ABloc);
        return;
    }
    TCanevasImp& canvas = *ABloc.Canvas();
    const QStringList lignes = LignesRappel(canvas, ABloc.Taille().width());
    if (lignes.isEmpty())
        return;
    const TOptionsImprimableEmploi& o = OptionsEmploi();
    ABloc.SetHauteurCellule(HauteurLigneRappel(o));
    TFontSauvegarde sauvegarde(canvas.Police);
    PrendrePoliceRappel(canvas, o);
    // The reference line stays put during the loop and is moved once afterwards by the number of
    // lines written.
    for (int32_t i = 0; i < lignes.size(); ++i)
        EcrireTexteAvecMarges(canvas, ABloc.GetLignes(ABloc.NumLigneRef() + i, 1), lignes[i], taLeftJustify, taCenter,
                              true, QStringLiteral("."));
    ABloc.AvancerLigneRef(int32_t(lignes.size()), true);
}

// The name is filled in even when the answer is false, and is empty when the page has no main
// resource.
bool TImprimableEmploi::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    const TRessourcesGrilles& grilles = RessourcesGrilles();
    const uint32_t ressource = grilles.GetRessourcesPrincipalPageNumero(ANumeroPage);
    const QString separateur = QStringLiteral(" ");
    ANomDocument = ressource == 0 ? QString()
                   : grilles.GenreImp() == G::EleveImp ? TCleUnique::StrEleve(Contexte().Base(), ressource, separateur)
                                                       : TCleUnique::StrRessource(Contexte().Base(), ressource, separateur);
    // Page 1 is tested first, so page 0 is never looked up. If pages 1 and 2 belong to one
    // resource and page 3 to another, the answers are true, false, true.
    return ANumeroPage == 1 || ressource != grilles.GetRessourcesPrincipalPageNumero(ANumeroPage - 1);
}

void TImprimableEmploi::PropagerPoliceImprimable()
{
    // The inherited step runs first, so the slot font ends up with the hour font's final sizes.
    TImprimableGrilleOV::PropagerPoliceImprimable();
    TOptionsImprimableGrille& o = OptionsGrille();
    o.PoliceTranches.TailleSouhaitee = o.PoliceHoraires.TailleSouhaitee;
    o.PoliceTranches.TailleMin = o.PoliceHoraires.TailleMin;
}

} // namespace orv

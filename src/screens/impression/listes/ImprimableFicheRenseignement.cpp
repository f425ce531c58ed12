/*
 * Prints one information sheet a person and lowers the text margins until the sheet fits its page.
 * Init stores the numbers, then DebuterImpression reads each person once for the title and the
 * document name and queues one list a number. ImprimerBloc then takes the current list, draws the
 * heading and the body, and repeats both at smaller margins while they do not fit. The body reads
 * the person again, and a number that cannot be read ends in an exception that makes ImprimerBloc
 * skip the sheet. Margins and font belong to the whole run, so ImprimerBloc gives them back after
 * each sheet.
 */
#include "screens/impression/listes/ImprimableFicheRenseignement.h"

#include "platform/rtl/FormatSettings.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/moteur/Rapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/ContenuFichesRenseignement.h"
#include "screens/impression/listes/DessinFicheRenseignement.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// One step of the text margins' lowering, in centimetres.
constexpr long double KPasMarge = 0.01L;

QString TexteDateFicheImp(TDateTime ADate)
{
    return DateToStr(ADate, FormatSettingsFrancais());
}

// The lowered margin; a remainder below half a step counts as none.
long double MargeAbaissee(long double AMarge)
{
    // Lowering 0.03 gives 0.02, 0.01, then exactly 0, even if the subtractions leave a tiny
    // remainder. A margin already at 0 stays at 0, so top and bottom may reach it at different
    // attempts.
    const long double m = AMarge - KPasMarge;
    return m < KPasMarge / 2 ? 0 : m;
}

} // namespace

QString TelephoneParPaires(const QString& ANumero)
{
    QString chiffres = ANumero;
    chiffres.remove(QLatin1Char(' '));
    QStringList paires;
    // "612345678" has 9 characters: pairs are taken at 7, 5, 3 and 1, then the single "6" at 0.
    // The signed index ends the loop at -1, and an empty number never enters it.
    for (qsizetype fin = chiffres.size(); fin > 0; fin -= 2)
        paires.prepend(chiffres.mid(std::max<qsizetype>(0, fin - 2), fin >= 2 ? 2 : fin));
    return paires.join(QLatin1Char(' '));
}

QStringList LignesAdresseFiche(const TAdresseFiche& AAdresse)
{
    QStringList lignes;
    for (const QString& l : AAdresse.Lignes)
        if (!l.trimmed().isEmpty())
            lignes << l.trimmed();
    // The outer trim removes the joining blank when the code or the town is missing, so an empty
    // address gives no line at all.
    QString ville = (AAdresse.CodePostal.trimmed() + QLatin1Char(' ') + AAdresse.Ville.trimmed()).trimmed();
    if (!AAdresse.Province.trimmed().isEmpty())
        ville = (ville + QLatin1Char(' ') + AAdresse.Province.trimmed()).trimmed();
    if (!ville.isEmpty())
        lignes << ville;
    if (!AAdresse.Pays.trimmed().isEmpty())
        lignes << AAdresse.Pays.trimmed();
    return lignes;
}

bool EstMajeurAu(TDateTime ADateNaissance, TDateTime AAujourdhui)
{
    // A birth date of zero means none is known and never counts as of age. The bound is strict:
    // 6575 days is not enough, 6576 is.
    return double(ADateNaissance) > 0 && double(AAujourdhui) - double(ADateNaissance) > 6575.0;
}

TFicheRenseignement::TFicheRenseignement(uint32_t ANumeroRessource, TypeRessourceFicheImp AGenre, QString ANomDocument,
                                         QString ATitre)
    : TListe(1), FNumeroRessource(ANumeroRessource), FRessourceFiche(AGenre), FNomDocument(std::move(ANomDocument)),
      FTitre(std::move(ATitre))
{
}

TImprimableFicheRenseignement::TImprimableFicheRenseignement(TRapport& ARapport, IContenuFichesRenseignement& AContenu)
    : TImprimableListe(ARapport), FContenu(AContenu)
{
}

TImprimableFicheRenseignement::~TImprimableFicheRenseignement() = default;

void TImprimableFicheRenseignement::Init(std::vector<uint32_t> ARessources, TypeRessourceFicheImp AGenre,
                                         bool AHistoriqueChangement)
{
    // Only stores the request. DebuterImpression reads these numbers without consuming them, so
    // another run prints the same persons.
    FRessources = std::move(ARessources);
    FGenreRessource = AGenre;
    FHistoriqueChangementEleve = AHistoriqueChangement;
}

void TImprimableFicheRenseignement::DebuterImpression()
{
    FNombreDessins = 0;
    Sources().Vider();
    // A person who cannot be read still gets a list, with empty names; the skip is decided when
    // the sheet is drawn.
    for (uint32_t numero : FRessources) {
        QString nom;
        QString titre;
        if (FGenreRessource == TypeRessourceFicheImp::rfiEtudiant) {
            TFicheEleveImp e;
            if (FContenu.LireEleve(numero, e)) {
                titre = (e.Nom + QLatin1Char(' ') + e.Prenom).trimmed();
                // The title stays "DUPONT Jean" while the document becomes "DUPONT Jean
                // 01/02/2009"; without a birth date both are the same.
                nom = double(e.DateNaissance) > 0 ? titre + QLatin1Char(' ') + TexteDateFicheImp(e.DateNaissance) : titre;
            }
        } else if (FGenreRessource == TypeRessourceFicheImp::rfiEnseignant) {
            TFicheEnseignantImp p;
            if (FContenu.LireEnseignant(numero, p)) {
                nom = (p.Nom + QLatin1Char(' ') + p.Prenom).trimmed();
                // The civility goes into the heading only: "Mme MARTIN Claire" heads the document
                // "MARTIN Claire".
                titre = (p.Civilite + QLatin1Char(' ') + nom).trimmed();
            }
        }
        (void)Sources().AjouterListe(FairePossede<TFicheRenseignement>(numero, FGenreRessource, nom, titre), false);
    }
    // The base starts its walk last, once the lists are in place.
    TImprimableListe::DebuterImpression();
}

void TImprimableFicheRenseignement::DefinirColonnesListe(TBlocImpression& ABloc)
{
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    const int32_t largeur = ABloc.Rect().Right - ABloc.Rect().Left;
    colonnes->AjouterColonne(0, largeur / 2, 0);
    // The second column takes the odd pixel: a width of 101 gives 50 and 51, so the two always
    // fill the block.
    colonnes->AjouterColonne(1, largeur - largeur / 2, 0);
}

bool TImprimableFicheRenseignement::ImprimerTitrePage(TBlocImpression& ABloc)
{
    if (!OptionsListe().AvecTitre || OptionsListe().Titre.trimmed().isEmpty())
        return false;
    return TImprimableListe::ImprimerTitrePage(ABloc);
}

bool TImprimableFicheRenseignement::ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    auto* fiche = dynamic_cast<TFicheRenseignement*>(GetListeCourante());
    if (!fiche || fiche->EstEpuise())
        return false;
    TOptionsImprimableListe& o = OptionsListe();
    TCanevasImp& canvas = *ABloc.Canvas();
    // The set margins and the font are back after the sheet, whatever happened.
    struct TRetour
    {
        TOptionsImprimableListe& Options;
        long double Haut;
        long double Bas;
        ~TRetour()
        {
            Options.MargesTexte.SetHaut(Haut);
            Options.MargesTexte.SetBas(Bas);
        }
    } retour{o, o.MargesTexte.Haut(), o.MargesTexte.Bas()};
    TFontSauvegarde police(canvas.Police);
    ABloc.SetColonnes(&fiche->Colonnes());
    DefinirColonnesListe(ABloc);
    // A sheet drawn again replaces what the attempt before it drew.
    TPageEnregistree& page = canvas.Page();
    // Operations recorded before this point belong to the page already and survive every
    // truncation below.
    const size_t debut = page.Operations().size();
    try {
        while (true) {
            page.Tronquer(debut);
            ABloc.InitPositions();
            ABloc.PeindreRect(ABloc.Rect(), clWhite);
            PoliceLigne(ABloc);
            // Counted before drawing, so attempts that fail are included.
            ++FNombreDessins;
            bool tient = false;
            try {
                ImprimerEnTeteFiche(ABloc, *fiche);
                tient = ImprimerFiche(ABloc, *fiche);
            } catch (const EAbortImpression&) {
                // Running out of room by exception is treated like a false return: both lead to
                // another attempt at lower margins.
                tient = false;
            }
            if (tient)
                break;
            // Tested after the attempt, so zero margins get their own try. From 0.02 and 0.01 the
            // sheet is drawn at (0.02, 0.01), (0.01, 0) and (0, 0) before the print stops.
            if (o.MargesTexte.Haut() <= 0 && o.MargesTexte.Bas() <= 0)
                throw EExceptionImpressionImpossibleEspace(TxtOuDefaut(
                    u"SupImprimableFicheRenseignementReduisezPolice",
                    QStringLiteral("Réduisez la taille de la police ou les marges.")));
            o.MargesTexte.SetHaut(MargeAbaissee(o.MargesTexte.Haut()));
            o.MargesTexte.SetBas(MargeAbaissee(o.MargesTexte.Bas()));
        }
    } catch (const EExceptionImpressionErreur&) {
        // Not a person of the sheet's kind: skipped, nothing left on the page.
        page.Tronquer(debut);
        fiche->IgnorerListe = true;
        return false;
    }
    // Reached only by a sheet that fits, so the page number, the progress and the advance are
    // counted once however many attempts were made.
    Sources().AjouterNumeroPageDansListeCourante(Rapport().NumeroDernierePage());
    Rapport().Progresser(1);
    fiche->Avancer();
    return true;
}

void TImprimableFicheRenseignement::ImprimerEnTeteFiche(TBlocImpression& ABloc, const TFicheRenseignement& AFiche)
{
    const TOptionsImprimableListe& o = OptionsListe();
    TCanevasImp& canvas = *ABloc.Canvas();
    HauteurCelluleTitre(ABloc);
    {
        TFontSauvegarde sauvegarde(canvas.Police);
        AffecterPoliceTitre(canvas);
        ABloc.AvancerLigneRef(2, true);
        const TRect ligne = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
        // A heading below the block's bottom aborts the attempt, which ImprimerBloc takes as a
        // sheet that does not fit.
        if (ligne.Bottom > ABloc.Rect().Bottom)
            throw EAbortImpression(QStringLiteral("Rect non valide"));
        EcrireTexteAvecMarges(canvas, ligne, AFiche.Titre(), o.RenduTitre.Alignement, taCenter, true,
                              QStringLiteral("."));
    }
    ABloc.AvancerLigneRef(1, true);
    // The cell height becomes the title's vertical margin for the next advance alone, leaving that
    // gap under the name; PoliceLigne then sets up the lines of the body.
    ABloc.SetHauteurCellule(o.RenduTitre.MargeTitre.VerticalEnPixels());
    ABloc.AvancerLigneRef(1, true);
    PoliceLigne(ABloc);
}

bool TImprimableFicheRenseignement::ImprimerFiche(TBlocImpression& ABloc, const TFicheRenseignement& AFiche)
{
    TDessinFicheRenseignement dessin(*this, ABloc, FContenu.Aujourdhui());
    switch (AFiche.RessourceFiche()) {
    case TypeRessourceFicheImp::rfiEtudiant: {
        TFicheEleveImp eleve;
        // Read afresh at each attempt. The exception must be of this type: ImprimerBloc catches it
        // to clear the page and ignore the list, whereas a false return would start another
        // attempt.
        if (!FContenu.LireEleve(AFiche.NumeroRessource(), eleve))
            throw EExceptionImpressionErreur(QStringLiteral("mauvaise ressource Eleve !!"));
        return dessin.FicheEleve(eleve, FContenu.Appartenances(), AFiche.NumeroRessource(), FHistoriqueChangementEleve);
    }
    case TypeRessourceFicheImp::rfiEnseignant: {
        TFicheEnseignantImp enseignant;
        if (!FContenu.LireEnseignant(AFiche.NumeroRessource(), enseignant))
            throw EExceptionImpressionErreur(QStringLiteral("mauvaise ressource Enseignant !!"));
        return dessin.FicheEnseignant(enseignant);
    }
    case TypeRessourceFicheImp::rfiResponsable:
        break;
    }
    return false;
}

} // namespace orv

/*
 * Prints the courses of a resource as a list: a fixed heading on top, then rows whose kind decides
 * between a full-width title, a framed line of cells and a memo. The constructor builds the
 * options and mail texts, PrepareImpression builds the layout object, and DefinirColonnes turns
 * the options into columns that share one painter. That painter asks the layout object for its
 * current row, so what is drawn depends on where that object stands. A column kind is one number
 * used in three places: it indexes the width table, is picked by ColonnesChoisies and selects the
 * text in DessinerCellule. Kind 0 is a thin first column whose painter draws whatever spans the
 * row.
 */
#include "screens/impression/coursderessource/ImprimableCoursDeRessourceOZM.h"

#include "domain/temps/JourOV.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/MethodesDomaine.h"

#include <array>

namespace orv {

namespace {

// Relative widths of the column kinds 0 frame ... 11 sites.
constexpr std::array<int32_t, 12> KLargeursOZM{1, 150, 150, 50, 150, 75, 50, 75, 100, 200, 100, 100};
// Grey of the frames around courses; its three channels are equal, so their order does not matter.
constexpr TColor KArgentOZM = 0x00C0C0C0;

// Decides whether a course has a place in the week: the answer governs bold or italic type, and
// whether its day is shown.
bool EstPlaceImpOZM(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

} // namespace

TImprimableCoursDeRessourceOZM::TImprimableCoursDeRessourceOZM(TRapport& ARapport, TypeGenreListe AGenreListe,
                                                               TOptionsEmailOV* AOptionsEmail,
                                                               const TAnneeCalendrier& AAnnee,
                                                               const TSourceImpressionOZM& ASource,
                                                               const TypeDomaine& ADomaineAffichage)
    : TImprimableCoursDeRessource(ARapport, AGenreListe, AOptionsEmail, AAnnee), FSource(ASource),
      FDomaineAffichage(ADomaineAffichage)
{
    // FDomaineAffichage is read by this call, so it must already be set by the initialiser list.
    // The base constructor could not make the call for this class, since virtual dispatch does not
    // reach a derived class during base construction.
    CreerOptions();
}

TOptionsOZM& TImprimableCoursDeRessourceOZM::OptionsOZM() const
{
    // The unchecked cast holds because CreerOptions stores a TOptionsOZM; replacing FOptions with
    // another type would break every reader here.
    return static_cast<TOptionsOZM&>(Options());
}

TConstructeurImpressionOZM* TImprimableCoursDeRessourceOZM::ConstructeurOZM() const
{
    // A null pointer stays null through the cast, and the painters test for it before reading a
    // row.
    return static_cast<TConstructeurImpressionOZM*>(Constructeur());
}

void TImprimableCoursDeRessourceOZM::CreerOptions()
{
    // The options are created before the mail test, so a printable without mail options still has
    // its layout settings.
    FOptions = FairePossede<TOptionsOZM>(FDomaineAffichage);
    if (!FOptionsEmail)
        return;
    const QString enListe = TxtOuDefaut(u"SupImpCoursDeRessourceOZMListe_RS_OZMListe", QStringLiteral("Emploi du temps en liste"));
    const QString votre =
        TxtOuDefaut(u"SupImpCoursDeRessourceOZMListe_RS_TitreEMailOZM", QStringLiteral("Votre emploi du temps en liste"));
    const QString introduction = TxtOuDefaut(u"SupImpCoursDeRessourceOZMListe_RS_IntroductionEmailOZM",
                                             QStringLiteral("Veuillez trouver votre emploi du temps en liste."));
    const QString veuillez = TxtOuDefaut(u"SupImpCoursDeRessourceOZMListe_RS_VeuillezTrouverOZM",
                                         QStringLiteral("Veuillez trouver l'emploi du temps en liste"));
    const auto balise = [](TypeImpBalise ABalise) { return TImpBalise::GetTexteBaliseType(ABalise); };
    // The mails about the resource sent to someone else name it: subject and body end with X.
    const auto deLaRessource = [&](TypeEmailDestinataireImp ADest, const QString& AX, const QString& ADocument) {
        // For a teacher list sent to someone else, the subject reads "Emploi du temps en liste de
        // l'enseignant" plus the name tag, and the body is the matching sentence closed by a full
        // stop.
        FOptionsEmail->SetTextesDeDestinataire(ADest, enListe + QLatin1Char(' ') + AX,
                                               veuillez + QLatin1Char(' ') + AX + QLatin1Char('.'), ADocument);
    };
    // Each case sets two masks: the recipients that may be chosen, and the subset selected at the
    // start. Whoever the timetable belongs to gets the "votre" wording; the others get the wording
    // that names the resource.
    switch (FGenreListe) {
    case TypeGenreListe::GL_Professeur: {
        FOptionsEmail->DestinatairesDisponibles = BitDestinataire(impDestProfesseur) | BitDestinataire(impDestAutre);
        FOptionsEmail->Destinataires = BitDestinataire(impDestProfesseur);
        const QString document = enListe + QLatin1Char(' ') + balise(TypeImpBalise::BaliseImpNomProfesseur);
        FOptionsEmail->SetTextesDeDestinataire(impDestProfesseur, votre, introduction, document);
        deLaRessource(impDestAutre,
                      TxtOuDefaut(u"SupImpressionEmailDeLEnseignant", QStringLiteral("de l'enseignant")) + QLatin1Char(' ') +
                          balise(TypeImpBalise::BaliseImpNomProfesseur),
                      document);
        break;
    }
    case TypeGenreListe::GL_Classe: {
        FOptionsEmail->DestinatairesDisponibles =
            BitDestinataire(impDestEleve) | BitDestinataire(impDestProfesseur) | BitDestinataire(impDestAutre);
        FOptionsEmail->Destinataires = BitDestinataire(impDestEleve) | BitDestinataire(impDestProfesseur);
        const QString diplome = balise(TypeImpBalise::BaliseImpNomDiplomeTDOption);
        const QString x = TxtOuDefaut(u"SupImpCoursDeRessourceOZMListe_RS_DeLaSalleDeLaPromotion", QStringLiteral("de la promotion")) +
                          QLatin1Char(' ') + diplome;
        // No recipient of a class list owns the timetable, so all three get the text naming the
        // class.
        for (const TypeEmailDestinataireImp d : {impDestEleve, impDestProfesseur, impDestAutre})
            deLaRessource(d, x, enListe + QLatin1Char(' ') + diplome);
        break;
    }
    case TypeGenreListe::GL_Eleve: {
        FOptionsEmail->DestinatairesDisponibles =
            BitDestinataire(impDestEleve) | BitDestinataire(impDestResponsableEtudiant) | BitDestinataire(impDestAutre);
        FOptionsEmail->Destinataires = BitDestinataire(impDestEleve);
        const QString document = enListe + QLatin1Char(' ') + balise(TypeImpBalise::BaliseImpNomEleve);
        FOptionsEmail->SetTextesDeDestinataire(impDestEleve, votre, introduction, document);
        const QString x = TxtOuDefaut(u"SupImpressionEmailDeLEtudiant", QStringLiteral("de l'étudiant")) + QLatin1Char(' ') +
                          balise(TypeImpBalise::BaliseImpNomEleve);
        for (const TypeEmailDestinataireImp d : {impDestResponsableEtudiant, impDestAutre})
            deLaRessource(d, x, document);
        break;
    }
    default:
        // Kinds without mail texts, groups among them, offer no recipient at all.
        FOptionsEmail->DestinatairesDisponibles = 0;
        FOptionsEmail->Destinataires = 0;
        break;
    }
}

void TImprimableCoursDeRessourceOZM::PrepareImpression()
{
    // The previous run is released before the new layout object takes its place.
    LibereImpression();
    FConstructeur = FairePossede<TConstructeurImpressionOZM>(OptionsOZM(), FGenreListe, FOptionsEmail, FSource);
}

void TImprimableCoursDeRessourceOZM::CalculerLignesFixes()
{
    // A continuous period needs one line for dates and week numbers together, a broken one needs
    // separate lines. With both options on, that gives 3 + 1 = 4 lines against 4 + 2 + 1 = 7.
    const TOptionsImpCoursDeRessource& o = Options();
    int32_t lignes = 0;
    if (TMethodesDomaine::EstContinu(o.Domaine))
        lignes = 3 + (o.AvecDate || o.AvecNumeroSemaine ? 1 : 0);
    else
        lignes = 4 + (o.AvecDate ? 2 : 0) + (o.AvecNumeroSemaine ? 1 : 0);
    OptionsOldListe().NombreLignesFixes = lignes;
}

void TImprimableCoursDeRessourceOZM::ConfigurerSelonCible(TypeCibleEmail ACible)
{
    // A class's paper copy carries its recipient on a line of its own.
    FPourMailClasse = ACible == TypeCibleEmail::impCiblePourImpressionMail && FGenreListe == TypeGenreListe::GL_Classe;
    // This adds to the count that CalculerLignesFixes assigns outright, so the extra line survives
    // only if it is added after that calculation.
    if (FPourMailClasse)
        ++OptionsOldListe().NombreLignesFixes;
}

// The order of the pushes is the order of printing, which is why kind 5 comes after kind 11. Kind
// 2 is pushed unconditionally, so the result is never empty.
std::vector<uint32_t> TImprimableCoursDeRessourceOZM::ColonnesChoisies() const
{
    const TOptionsOZM& o = OptionsOZM();
    const TRenduCoursOV& r = o.FRendu;
    const bool parMatiere = o.TriCours == TypeTriCours::Tri_Matiere;
    const bool classeOuGroupe = FGenreListe == TypeGenreListe::GL_Classe || FGenreListe == TypeGenreListe::GL_Groupe;
    std::vector<uint32_t> c;
    // Sorting by subject puts kind 1 first and drops kind 8, whatever the subject option says.
    if (parMatiere)
        c.push_back(1);
    c.push_back(2);
    if (o.BParSeanceEnseignement && r.NumeroSeance.Actif)
        c.push_back(3);
    if (classeOuGroupe && r.Diplome.Actif)
        c.push_back(4);
    if (r.Ponderation.Actif)
        c.push_back(6);
    if (r.Typologie.Actif)
        c.push_back(7);
    if (!parMatiere && r.Matiere.Actif)
        c.push_back(8);
    // On a teacher list the diploma option opens kind 9, whereas on class and group lists it opens
    // kind 4.
    if ((FGenreListe == TypeGenreListe::GL_Professeur && r.Diplome.Actif) || r.Enseignant.Actif)
        c.push_back(9);
    if (r.Salle.Actif)
        c.push_back(10);
    if (r.Site.Actif)
        c.push_back(11);
    if (r.Effectif.Actif)
        c.push_back(5);
    return c;
}

void TImprimableCoursDeRessourceOZM::DefinirColonnes()
{
    FColonnes = ColonnesChoisies();
    int32_t somme = 0;
    for (const uint32_t g : FColonnes)
        somme += KLargeursOZM[g];
    // The relative widths are scaled to fill the band, less the 1 unit kept for column 0. For
    // kinds 2, 8 and 10 the sum is 150 + 100 + 100 = 350; with a band of 190 the unit is 1899 /
    // 350, about 5.43, giving columns of about 814, 543 and 543.
    const long double unite = somme > 0 ? (LargeurBande() * 10.0L - 1) / somme : 1;
    const auto peintre = [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                const TRect& ARect, uint32_t AGenre) {
        // Heading rows are drawn whole from column 0; the other columns must stay silent there or
        // they would paint over it.
        if (AMarque.Titre) {
            if (AGenre == 0)
                DessinerEnTete(ALigne, ACanvas, ARect);
            return;
        }
        const TConstructeurImpressionOZM* c = ConstructeurOZM();
        if (!c)
            return;
        const TypeImpressionOZM l = c->GetLigneCourante();
        if (AGenre == 0)
            DessinerLigne(l, ACanvas, ARect);
        else
            DessinerCellule(l, AGenre, ACanvas, ARect);
    };
    // The frame column must be defined first: ToutesColonnes starts its merge at index 1 to leave
    // it out.
    DefinirColonneIndice(1, 0, clBlack, peintre, 0);
    for (const uint32_t g : FColonnes)
        DefinirColonneIndice(KLargeursOZM[g] * unite, 0, clBlack, peintre, g);
}

// Stretches a column 0 rectangle over the printed columns and down over ALignes rows of equal
// height. With rows of 20, ALignes = 2 gives a height of 40; 0 is raised to 1, so callers that
// want nothing drawn must test the count themselves.
TRect TImprimableCoursDeRessourceOZM::ToutesColonnes(const TRect& ARect, int32_t ALignes) const
{
    TRect r = ARect;
    FusionColonnes(r, 1, int32_t(FColonnes.size()) + 1);
    r.Bottom = ARect.Top + ARect.Hauteur() * std::max(ALignes, 1);
    return r;
}

void TImprimableCoursDeRessourceOZM::DessinerEnTete(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect)
{
    const TConstructeurImpressionOZM* c = ConstructeurOZM();
    if (!c)
        return;
    const TypeImpressionOZM l = c->GetLigneCourante();
    const bool destinataire = FOptionsEmail && FOptionsEmail->TexteImpression &&
                              (l.NumeroProfesseurDestinataire != 0 || l.NumeroEleveDestinataire != 0);
    // A recipient line takes row 0 and pushes the title and the period down by one.
    const int32_t R = destinataire ? 1 : 0;
    TRect bande = GetRectangleBloc();
    bande.Top = ARect.Top;
    bande.Bottom = ARect.Bottom;
    const TOptionsImpCoursDeRessource& o = Options();
    if (ALigne == 0 && destinataire) {
        const QString nom =
            FSource.NomDestinataire ? FSource.NomDestinataire(l.NumeroProfesseurDestinataire, l.NumeroEleveDestinataire)
                                    : QString();
        ImprimerCellule(ACanvas, bande, TxtOuDefaut(u"EcrImpressionEmploiALAttentionDe", QStringLiteral("À l'attention de")) +
                                            QLatin1Char(' ') + nom,
                        DT_LEFT | DT_VCENTER, 0, clWhite, 0, clBlack, true);
    } else if (ALigne == R) {
        TRect r = bande;
        // The title covers rows R and R + 1, so row R + 1 has no branch of its own. The page
        // number is then written at the right of the same rectangle.
        r.Bottom = r.Top + 2 * ARect.Hauteur();
        const QString titre = FSource.TitreRessource ? FSource.TitreRessource(l.NumeroTypePrincipal) : QString();
        const int32_t taille = ACanvas.Police.Taille();
        ACanvas.Police.SetTaille(taille + 2);
        ImprimerCellule(ACanvas, r, titre, DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        // The canvas font is shared, so the size is put back before the page number and later
        // cells are drawn.
        ACanvas.Police.SetTaille(taille);
        const QString page = QString::number(l.NumeroPage) + QLatin1Char('/') +
                             QString::number(c->NombrePagesRessourceNumero(l.NumeroTypePrincipal));
        ImprimerCellule(ACanvas, r, page, DT_RIGHT | DT_VCENTER, 0, clWhite, 0, clBlack, false);
    } else if (ALigne == R + 2 && (o.AvecDate || o.AvecNumeroSemaine)) {
        TRect r = bande;
        // The period fills what is left of the fixed lines. With 4 lines of 20, a block top at 0
        // and no recipient, it runs from 40 + 5 = 45 down to 80, the quarter row keeping it off
        // the title.
        r.Bottom = GetRectangleBloc().Top + (OptionsOldListe().NombreLignesFixes) * ARect.Hauteur();
        r.Top += ARect.Hauteur() / 4;
        DessinerPeriode(ACanvas, r);
    }
}

void TImprimableCoursDeRessourceOZM::DessinerLigne(const TypeImpressionOZM& ALigne, TCanevasImp& ACanvas,
                                                   const TRect& ARect)
{
    switch (ALigne.GenreLigneOZM) {
    case TypeGenreLigneOZM::EnTetePrincipale: {
        // The title takes two rows less a quarter row of space above: a row starting at 100 with
        // height 20 gives a rectangle from 105 to 140.
        TRect r = ToutesColonnes(ARect, 2);
        r.Top += ARect.Hauteur() / 4;
        const int32_t taille = ACanvas.Police.Taille();
        // Italic marks courses without a place, and just when the list is sorted by place.
        const bool italique = OptionsOZM().TriCours == TypeTriCours::Tri_Place && !EstPlaceImpOZM(ALigne.EtatCours);
        AffecterFont(ACanvas, clBlack, TFontStyles(fsBold | (italique ? fsItalic : 0)));
        ACanvas.Police.SetTaille(taille + 1);
        // Measured after the style and enlarged size are set, with a trailing space, so that the
        // schedule text written next starts clear of the title.
        const int32_t largeur = ACanvas.TextWidth(ALigne.StrEntete + QLatin1Char(' '));
        ImprimerCellule(ACanvas, r, ALigne.StrEntete, DT_LEFT | DT_VCENTER, 0, clWhite,
                        TFontStyles(fsBold | (italique ? fsItalic : 0)), clBlack, true);
        ACanvas.Police.SetTaille(taille);
        if (!ALigne.StrHoraireCours.isEmpty()) {
            TRect suite = r;
            suite.Left += largeur;
            ImprimerCellule(ACanvas, suite, ALigne.StrHoraireCours, DT_LEFT | DT_VCENTER, 0, clWhite, 0, clBlack, true);
        }
        break;
    }
    case TypeGenreLigneOZM::Liste:
        // The frame encloses the course row and its sub-rows: 3 sub-rows give a frame 4 rows high.
        AffecterCadre(ACanvas, ToutesColonnes(ARect, ALigne.NombreSousLigne + 1), 15, KArgentOZM);
        break;
    case TypeGenreLigneOZM::SousListe:
        // The count here includes the current row, unlike the one above. Zero must be skipped,
        // because ToutesColonnes would turn it into a one-row frame.
        if (ALigne.NombreSousLigne > 0)
            AffecterCadre(ACanvas, ToutesColonnes(ARect, ALigne.NombreSousLigne), 15, KArgentOZM);
        break;
    case TypeGenreLigneOZM::Composante:
        ImprimerCellule(ACanvas, ToutesColonnes(ARect, 1), ALigne.StrEntete, DT_LEFT | DT_VCENTER, 0, clWhite, 0,
                        clBlack, true);
        break;
    case TypeGenreLigneOZM::Memo: {
        const TRect r = ToutesColonnes(ARect, 1);
        const int32_t taille = ACanvas.Police.Taille();
        AffecterFont(ACanvas, clBlack, 0);
        // A local copy is needed because the row is const and the fitting call works on the string
        // it is given.
        QString texte = ALigne.StrEntete;
        DiminuerTailleChaine(ACanvas, texte, r, 3, false, QString());
        ImprimerCellule(ACanvas, r, texte, DT_LEFT | DT_VCENTER, 0, clWhite, 0, clBlack, false);
        // Undoes any size change made to fit the memo, so that it does not carry over to the
        // following rows.
        ACanvas.Police.SetTaille(taille);
        if (ALigne.NombreSousLigne > 0)
            AffecterCadre(ACanvas, ToutesColonnes(ARect, ALigne.NombreSousLigne), 15, KArgentOZM);
        break;
    }
    default: break;
    }
}

QString TImprimableCoursDeRessourceOZM::TexteDates(const TypeImpressionOZM& ALigne, TCanevasImp& ACanvas,
                                                   const TRect& ARect) const
{
    if (!FSource.TexteDates)
        return {};
    const bool place = EstPlaceImpOZM(ALigne.EtatCours);
    // A course without a place has no meaningful day, so 0 is passed instead of the row's value.
    const TypeJourOV jour = place ? ALigne.JourOV : TypeJourOV(0);
    QString texte;
    // Formats go from longest to shortest and the first that fits, with a space on each side,
    // wins. If none fits, the last one tried is returned even though it is too wide.
    for (const char* format : {"duau dd mmmm", "duau dd mmm", "duau dd mm"}) {
        texte = FSource.TexteDates(ALigne.Domaine, jour, QString::fromLatin1(format));
        if (ACanvas.TextWidth(QLatin1Char(' ') + texte + QLatin1Char(' ')) <= ARect.Largeur())
            break;
    }
    return texte;
}

// Turns a head count into words: "24" gives "24 étudiants", or "24 étu." when the long form is
// wider than the space available. An empty count or "-" gives nothing, and without a measuring
// function the long form is used. The short form is returned unmeasured.
QString TImprimableCoursDeRessourceOZM::TexteEffectif(const QString& AEffectif,
                                                      const std::function<int32_t(const QString&)>& ALargeur,
                                                      int32_t ALargeurDisponible)
{
    if (AEffectif.isEmpty() || AEffectif == QStringLiteral("-"))
        return {};
    const bool un = AEffectif == QStringLiteral("1");
    const QString long_ = un ? QStringLiteral("1 étudiant") : QStringLiteral("%1 étudiants").arg(AEffectif);
    if (!ALargeur || ALargeur(long_) <= ALargeurDisponible)
        return long_;
    return un ? QStringLiteral("1 étu.") : QStringLiteral("%1 étu.").arg(AEffectif);
}

void TImprimableCoursDeRessourceOZM::DessinerCellule(const TypeImpressionOZM& ALigne, uint32_t AGenre,
                                                     TCanevasImp& ACanvas, const TRect& ARect)
{
    const bool liste = ALigne.GenreLigneOZM == TypeGenreLigneOZM::Liste;
    const bool sousListe = ALigne.GenreLigneOZM == TypeGenreLigneOZM::SousListe;
    // Titles, components and memos span the row and are drawn from column 0, so their cells stay
    // empty.
    if (!liste && !sousListe)
        return;
    const bool place = EstPlaceImpOZM(ALigne.EtatCours);
    // Sub-rows are italic in the time columns; a course row is bold once placed and italic until
    // then.
    const TFontStyles styleTemps = sousListe ? TFontStyles(fsItalic) : TFontStyles(place ? fsBold : fsItalic);
    const auto ecrire = [&](const QString& ATexte, uint32_t AFormat, TFontStyles AStyle, bool AReduire) {
        AffecterFont(ACanvas, clBlack, AStyle);
        ImprimerCellule(ACanvas, ARect, ATexte, AFormat | DT_VCENTER, 0, clWhite, AStyle, clBlack, AReduire);
    };
    switch (AGenre) {
    // A course row shows its dates here, while a sub-row shows its own heading text.
    case 1: ecrire(liste ? TexteDates(ALigne, ACanvas, ARect) : ALigne.StrEntete, DT_LEFT, styleTemps, false); break;
    case 2: {
        QString texte = ALigne.StrHoraireCours;
        // The day is prefixed on placed course rows; sub-rows and unplaced courses show the
        // schedule text alone.
        const QString jour = liste && place ? TJourOV::JourToStr(ALigne.JourOV, true, false, true) : QString();
        if (!jour.isEmpty())
            texte = jour + QLatin1Char(' ') + texte;
        ecrire(texte, DT_LEFT, styleTemps, false);
        break;
    }
    case 3:
        // Kinds 3 to 8 describe the course as a whole, so they are left blank on sub-rows.
        if (liste)
            ecrire(ALigne.StrNumeroSeance, DT_CENTER, 0, true);
        break;
    case 4:
        if (liste)
            ecrire(ALigne.StrDiplome, DT_LEFT, 0, false);
        break;
    case 5:
        if (liste) {
            // The widths below are measured before ecrire sets its font, so the same font has to
            // be in place already.
            AffecterFont(ACanvas, clBlack, 0);
            // Two widths of "i" are held back as side margins when choosing between the long and
            // short forms.
            const int32_t disponible = ARect.Largeur() - 2 * ACanvas.TextWidth(QStringLiteral("i"));
            ecrire(TexteEffectif(ALigne.StrEffectif, [&](const QString& t) { return ACanvas.TextWidth(t); }, disponible),
                   DT_LEFT, 0, true);
        }
        break;
    case 6:
        if (liste)
            ecrire(ALigne.StrPonderation, DT_CENTER, 0, true);
        break;
    case 7:
        if (liste)
            ecrire(ALigne.StrTypeCours, DT_LEFT, 0, true);
        break;
    case 8:
        if (liste)
            ecrire(ALigne.StrMatiere, DT_LEFT, 0, true);
        break;
    // Kinds 9 to 11 are written on sub-rows too, so each sub-row can show its own resource, room
    // and site.
    case 9: ecrire(ALigne.StrRessourcePrincipale, DT_LEFT, 0, true); break;
    case 10: ecrire(ALigne.StrSalle, DT_LEFT, 0, true); break;
    case 11: ecrire(ALigne.StrSite, DT_LEFT, 0, true); break;
    default: break;
    }
}

} // namespace orv

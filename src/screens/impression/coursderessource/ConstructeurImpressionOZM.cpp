/*
 * Turns the courses of the resources to print into a flat table of numbered rows, cut into pages
 * of FNombreLigneParPage rows. ConstruireImpression picks the resources or, for a class mailed on
 * paper, goes through its recipients; ConstruireRessource walks one course list and AjouterCours
 * lays out the current course. Rows are made by NouvelleLigne, and the place in the page is read
 * back from the last row's number, so one row more or less shifts the page breaks after it.
 * FRessource, FPremierePage and the two recipients are shared state, set before a resource's first
 * row.
 */
#include "screens/impression/coursderessource/ConstructeurImpressionOZM.h"

#include "printing/cibleemail/OptionsEmailOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/coursderessource/OptionsOZM.h"
#include "values/temps/CustomTime.h"

#include <algorithm>

namespace orv {

namespace {

// A course in either state shows its day and times; in other states the rows carry the "non placé"
// or session texts instead.
bool EstPlaceLigneOZM(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

} // namespace

TConstructeurImpressionOZM::TConstructeurImpressionOZM(const TOptionsOZM& AOptions, TypeGenreListe AGenreListe,
                                                       const TOptionsEmailOV* AOptionsEmail,
                                                       const TSourceImpressionOZM& ASource)
    : TConstructeurImpressionLignes(AGenreListe, AOptionsEmail), FOptions(AOptions), FSource(ASource)
{
}

TConstructeurImpressionOZM::~TConstructeurImpressionOZM() = default;

// 0 means that the next row opens a page: nothing is written yet, or the last row filled its page.
// With 10 rows a page, a last row 13 gives 3 and a last row 20 gives 0.
uint32_t TConstructeurImpressionOZM::PositionDansPage() const
{
    if (FNombreLigneParPage == 0 || FLignes.empty())
        return 0;
    return FLignes.back().NumeroLigne % FNombreLigneParPage;
}

// Rounds up, rows and pages both counting from 1: with 10 rows a page, row 10 gives 19 / 10 = 1
// and row 11 gives 20 / 10 = 2.
uint32_t TConstructeurImpressionOZM::PageDeLigne(uint32_t ALigne) const
{
    return FNombreLigneParPage == 0 ? 1 : (ALigne + FNombreLigneParPage - 1) / FNombreLigneParPage;
}

// The reference returned stays valid while later rows are appended, because push_back on a deque
// leaves its elements where they are.
TypeImpressionOZM& TConstructeurImpressionOZM::NouvelleLigne(TypeGenreLigneOZM AGenre)
{
    TypeImpressionOZM l;
    l.NumeroLigne = uint32_t(FLignes.size()) + 1;
    // Page numbers restart with each resource: with 10 rows a page and FPremierePage at 3, row 31
    // is on page 4 of the print and on page 4 - 3 + 1 = 2 of the resource.
    l.NumeroPage = PageDeLigne(l.NumeroLigne) - FPremierePage + 1;
    l.NumeroTypePrincipal = FRessource;
    l.GenreLigneOZM = AGenre;
    FLignes.push_back(std::move(l));
    return FLignes.back();
}

// Blank rows carry the resource and page like the others, so NombrePagesRessourceNumero walks
// across them without stopping.
void TConstructeurImpressionOZM::AjouterLignesVides(uint32_t ANombre)
{
    for (uint32_t i = 0; i < ANombre; ++i)
        NouvelleLigne(TypeGenreLigneOZM::Vide);
}

// Stops at the first row of another resource. Copies of one class that follow each other form a
// single run, whose largest page number is returned, not their sum. A current row of another
// resource gives 1.
uint32_t TConstructeurImpressionOZM::NombrePagesRessourceNumero(uint32_t ANumeroRessource) const
{
    uint32_t pages = 1;
    for (size_t i = FLigneCourante >= 1 ? size_t(FLigneCourante - 1) : 0; i < FLignes.size(); ++i) {
        if (FLignes[i].NumeroTypePrincipal != ANumeroRessource)
            break;
        pages = std::max(pages, FLignes[i].NumeroPage);
    }
    return pages;
}

// The first row speaks for the whole page, since ConstruireRessource completes the last page
// before another resource begins.
TypeRessourceImp TConstructeurImpressionOZM::RessourcePageNumero(uint32_t ANumeroPage) const
{
    const TypeImpressionOZM* premiere = PremiereLigneDePage(ANumeroPage);
    if (!premiere)
        return {};
    return TypeRessourceImp(premiere->NumeroTypePrincipal, GenreImprimeDeListe(FGenreListe));
}

// Rows are added after those already there, so OuvrirPointeurImpression has to come first to empty
// the table.
void TConstructeurImpressionOZM::ConstruireImpression(TypeCibleEmail AFiltre,
                                                      const std::vector<uint32_t>& ARessourcesAImprimer,
                                                      uint32_t ANombreLignesParPage)
{
    FNombreLigneParPage = ANombreLignesParPage;
    // The layout takes remainders by the page height, so a height of 0 must not reach it.
    if (FNombreLigneParPage == 0)
        return;
    const bool personnes = FGenreListe == TypeGenreListe::GL_Professeur || FGenreListe == TypeGenreListe::GL_Eleve;
    for (const uint32_t r : ARessourcesAImprimer) {
        switch (AFiltre) {
        case TypeCibleEmail::impCiblePourEmail:
            if (!FSource.RessourceRetenue || FSource.RessourceRetenue(r, AFiltre))
                ConstruireRessource(r, 0, 0);
            break;
        case TypeCibleEmail::impCiblePourImpressionMail:
            // On paper for a mailing, teachers and students are printed themselves and a class
            // through its recipients; the other lists give no rows. An absent RessourceRetenue
            // keeps everyone.
            if (personnes && (!FSource.RessourceRetenue || FSource.RessourceRetenue(r, AFiltre)))
                ConstruireRessource(r, 0, 0);
            else if (FGenreListe == TypeGenreListe::GL_Classe)
                ConstruireDestinatairesPromotion(r);
            break;
        case TypeCibleEmail::impCiblePourImpression: ConstruireRessource(r, 0, 0); break;
        }
    }
}

// impImprimerDoubleMail gives a copy to every listed recipient, impMailSinonImprimer only to those
// without an address, and the other modes give none. Teachers' copies come before students'.
void TConstructeurImpressionOZM::ConstruireDestinatairesPromotion(uint32_t AClasse)
{
    if (!FOptionsEmail)
        return;
    const TOptionsEmailOV& email = *FOptionsEmail;
    const bool tous = email.Mode == TypeModeEmail::impImprimerDoubleMail;
    if (!tous && email.Mode != TypeModeEmail::impMailSinonImprimer)
        return;
    // A missing address function counts like a blank address: the recipient gets paper.
    const auto papier = [&](const std::function<QString(uint32_t)>& AAdresse, uint32_t APersonne) {
        return tous || !AAdresse || AAdresse(APersonne).trimmed().isEmpty();
    };
    const auto destinataires = [&](const std::map<uint32_t, std::vector<uint32_t>>& ATable) {
        const auto it = ATable.find(AClasse);
        return it == ATable.end() ? std::vector<uint32_t>{} : it->second;
    };
    if (email.AvecDestinataire(impDestProfesseur))
        for (const uint32_t p : destinataires(email.TableRessourceProfsSelectionnes))
            if (papier(FSource.AdresseProfesseur, p))
                ConstruireRessource(AClasse, p, 0);
    if (email.AvecDestinataire(impDestEleve))
        for (const uint32_t e : destinataires(email.TableRessourceEleves))
            if (papier(FSource.AdresseEleve, e))
                ConstruireRessource(AClasse, 0, e);
}

void TConstructeurImpressionOZM::ConstruireRessource(uint32_t ARessource, uint32_t AProfesseur, uint32_t AEleve)
{
    FListeCours = std::make_unique<TListeCoursOZM>(FGenreListe, ARessource, FOptions, FSource.Liste,
                                                   FSource.ComptabiliserJoursFeries);
    // Leaving before the first row means that a resource without courses takes no page.
    if (FListeCours->EstVide()) {
        FListeCours.reset();
        return;
    }
    // Without TexteImpression the copies are still built, one for each recipient, but their rows
    // name nobody.
    const bool texte = FOptionsEmail && FOptionsEmail->TexteImpression;
    FRessource = ARessource;
    FProfesseurDestinataire = texte ? AProfesseur : 0;
    FEleveDestinataire = texte ? AEleve : 0;
    // Must precede the first row, as NouvelleLigne subtracts it. After 20 rows of 10 a page, the
    // next is row 21, so the resource starts at page 3.
    FPremierePage = PageDeLigne(uint32_t(FLignes.size()) + 1);
    FListeCours->InitialiserParcours();
    while (FListeCours->CoursSuivant())
        AjouterCours();
    if (FGenreListe == TypeGenreListe::GL_Professeur && FOptions.BOZMDetailComposante &&
        !FListeCours->TableauGroupe().empty()) {
        if (!FLignes.empty())
            NouvelleLigne(TypeGenreLigneOZM::Vide);
        for (const uint32_t g : FListeCours->TableauGroupe()) {
            TypeImpressionOZM& l = NouvelleLigne(TypeGenreLigneOZM::Composante);
            l.NumeroProfesseurDestinataire = FProfesseurDestinataire;
            l.StrEntete = Texte(FSource.TexteComposante, g);
        }
    }
    // The next resource relies on this to begin at the top of a page.
    CompleterPage();
    FListeCours.reset();
}

// Only a single member gets the singular label; with no member the plural stands before an empty
// list.
void TConstructeurImpressionOZM::AjouterComposantes()
{
    const QStringList membres = FSource.MembresGroupe ? FSource.MembresGroupe(FRessource) : QStringList();
    TypeImpressionOZM& l = NouvelleLigne(TypeGenreLigneOZM::Composante);
    l.StrEntete = (membres.size() == 1 ? TxtOuDefaut(u"SupConstComposante1", QStringLiteral("Composante"))
                                       : TxtOuDefaut(u"SupConstComposantes1", QStringLiteral("Composantes"))) +
                  QStringLiteral(" : ") + membres.join(QStringLiteral(", "));
}

// 0 takes the plural here, while TexteSeances keeps the singular below 2.
QString TConstructeurImpressionOZM::TexteSemaines(uint32_t ANombre) const
{
    return QString::number(ANombre) + QLatin1Char(' ') +
           (ANombre == 1 ? TxtOuDefaut(u"SupConstSemaine", QStringLiteral("Semaine"))
                         : TxtOuDefaut(u"SupConstSemaines", QStringLiteral("Semaines")));
}

QString TConstructeurImpressionOZM::TexteSeances(const TypeInfosCoursListe& ALigne) const
{
    // A negative count is raised to 0 before it becomes unsigned, where -1 would turn into
    // 4294967295.
    const uint32_t n = uint32_t(std::max(ALigne.NombreCoursMobilesNonPlaces, 0));
    const bool cumulable = FSource.FractionnementCumulable && FSource.FractionnementCumulable(ALigne.NumeroCours);
    QString cle;
    if (cumulable)
        cle = n < 2 ? TxtOuDefaut(u"SupImpCoursDeRessourceSeanceCumulable", QStringLiteral("séance cumulable"))
                    : TxtOuDefaut(u"SupImpCoursDeRessourceSeancesCumulables", QStringLiteral("séances cumulables"));
    else
        cle = n < 2 ? TxtOuDefaut(u"SupImpCoursDeRessourceSeanceMobile", QStringLiteral("séance mobile"))
                    : TxtOuDefaut(u"SupImpCoursDeRessourceSeancesMobiles", QStringLiteral("séances mobiles"));
    return QString::number(n) + QLatin1Char(' ') + cle;
}

QString TConstructeurImpressionOZM::TexteDuree(uint32_t ADuree) const
{
    if (ADuree == 0)
        return {};
    const int64_t placesParHeure = std::max<uint32_t>(FSource.Liste.PlacesParHeure, 1);
    QString texte;
    // Whole minutes first, then seconds: 2 places at 2 an hour give 2 * 60 / 2 = 60 minutes,
    // passed as 3600. The 64-bit operand keeps the products from overflowing.
    TCustomTime::TempsEnChaine(int64_t(ADuree) * 60 / placesParHeure * 60, QStringLiteral(" "), false, false, texte);
    return texte;
}

// The end label is that of the last place occupied: start 2 and length 3 ask LibelleFin for place
// 4. A length of 0 is read as 1, so the end does not fall before the start.
QString TConstructeurImpressionOZM::TexteHoraire(uint32_t ADebut, uint32_t ADuree)
{
    // Start in the high 32 bits, length in the low ones: two courses share a text only when both
    // are equal.
    const uint64_t cle = uint64_t(ADebut) << 32 | ADuree;
    auto it = FHoraires.find(cle);
    if (it == FHoraires.end())
        it = FHoraires.insert(cle, TxtOuDefaut(u"SupConstDe", QStringLiteral("de")) + QLatin1Char(' ') +
                                       Texte(FSource.LibelleDebut, ADebut) + QLatin1Char(' ') +
                                       TxtOuDefaut(u"SupConstà1", QStringLiteral("à")) + QLatin1Char(' ') +
                                       Texte(FSource.LibelleFin, ADebut + std::max<uint32_t>(ADuree, 1) - 1));
    return *it;
}

// ATextes must be the table kept for AFonction, since the same number means something else for a
// resource, a room and a site.
QString TConstructeurImpressionOZM::TexteRang(QHash<uint32_t, QString>& ATextes,
                                              const std::function<QString(uint32_t)>& AFonction,
                                              const std::vector<uint32_t>& ARangs, size_t AIndice)
{
    // A course may have fewer rooms or sites than sub-lines; the cells past the end stay empty.
    if (!AFonction || AIndice >= ARangs.size())
        return {};
    auto it = ATextes.find(ARangs[AIndice]);
    if (it == ATextes.end())
        it = ATextes.insert(ARangs[AIndice], AFonction(ARangs[AIndice]));
    return *it;
}

// Adds two rows, the heading and a blank one, or nothing when the block is already under way in
// mid-page. AjouterCours counts on this height.
void TConstructeurImpressionOZM::AjouterEnTeteBloc(bool ANouveauBloc)
{
    if (PositionDansPage() != 0 && !ANouveauBloc)
        return;
    const TypeInfosCoursListe& c = FListeCours->CoursListeCourant();
    const bool place = EstPlaceLigneOZM(c.Etat);
    TypeImpressionOZM& l = NouvelleLigne(TypeGenreLigneOZM::EnTetePrincipale);
    l.EtatCours = c.Etat;
    if (FGenreListe == TypeGenreListe::GL_Classe) {
        l.NumeroProfesseurDestinataire = FProfesseurDestinataire;
        l.NumeroEleveDestinataire = FEleveDestinataire;
    }
    QString texte;
    if (FOptions.TriCours == TypeTriCours::Tri_Place) {
        const QString format = place && FOptions.BParSeanceEnseignement ? QStringLiteral("duau dd mmmm")
                                                                        : QStringLiteral("duau dd mmm");
        // A course not placed is dated by the working days of its first week.
        TypeDomaine semaines = c.Domaine;
        if (!place && !semaines.EstVide()) {
            semaines = TypeDomaine();
            semaines.Ajouter(c.Domaine.PremiereSemaine());
        }
        if (FSource.TexteDates)
            texte = FSource.TexteDates(semaines, place ? FSource.Liste.Jour(c.Place) : TypeJourOV(0), format);
        if (!place) {
            if (c.Mobile)
                texte += QStringLiteral(" (") + TexteSemaines(c.NombreSemainesPotentiels) + QLatin1Char(')');
            texte += QStringLiteral(" - ") + TxtOuDefaut(u"SupConstNon_placé3", QStringLiteral("non placé"));
        }
        // Indexing an empty text is invalid, and TexteDates may be absent.
        if (!texte.isEmpty())
            texte[0] = texte[0].toUpper();
    } else {
        texte = c.LibelleMatiere;
    }
    // The block's total duration goes on its first heading only; a repeated heading gets the
    // "Suite" mark instead.
    if (ANouveauBloc)
        l.StrHoraireCours = FListeCours->StrTotalDureeCoursMatiereCourante();
    else
        texte += QStringLiteral(" - (") + TxtOuDefaut(u"SupImpressionSuite", QStringLiteral("Suite")) +
                 QLatin1Char(')');
    l.StrEntete = texte;
    NouvelleLigne(TypeGenreLigneOZM::Vide);
}

void TConstructeurImpressionOZM::AjouterCours()
{
    const TypeInfosCoursListe& c = FListeCours->CoursListeCourant();
    const TRenduCoursOV& rendu = FOptions.FRendu;
    // FLignes.empty() limits the components line to the first row of the whole print.
    if (FGenreListe == TypeGenreListe::GL_Groupe && FOptions.BOZMDetailComposante && FLignes.empty() &&
        (!FSource.EstGroupe || FSource.EstGroupe(FRessource)))
        AjouterComposantes();

    const uint32_t L = FNombreLigneParPage;
    const bool nouveau = FListeCours->CoursCourantNouveauBloc();
    const uint32_t h = nouveau ? 2 + (FListeCours->MultiDiplome() ? 1 : 0) : 0;
    const uint32_t n = FListeCours->NombreMaxRessourcesCoursListeCourant(rendu.Memo.Actif);
    const uint32_t p = PositionDansPage();
    // At p = 0 the page is fresh and completing it would gain nothing. Otherwise, with L = 10, p =
    // 8, h = 2 and n = 2, the 12 rows overflow while 4 fit on a page, so the block moves.
    if (p != 0 && p + h + n > L) {
        if (h + n > L) {
            // A course taller than a page starts here only if two rows remain beyond its heading:
            // with L = 10 and h = 2, p = 5 leaves 5 and it starts, p = 7 leaves 3 and it moves.
            if (L - p < h + 2)
                CompleterPage();
        } else {
            CompleterPage();
        }
    }
    AjouterEnTeteBloc(nouveau);

    const bool place = EstPlaceLigneOZM(c.Etat);
    const bool mobileNonPlace = c.Mobile && !place;
    {
        TypeImpressionOZM& l = NouvelleLigne(TypeGenreLigneOZM::Liste);
        l.Domaine = c.Domaine;
        l.Duree = c.Duree;
        l.Place = c.Place;
        l.EtatCours = c.Etat;
        if (place) {
            l.JourOV = FSource.Liste.Jour(c.Place);
            l.StrHoraireCours = TexteHoraire(uint32_t(c.PlaceDansJour), c.Duree);
        } else if (FOptions.TriCours == TypeTriCours::Tri_Place && c.Mobile) {
            l.StrHoraireCours = TexteSeances(c) + QLatin1Char(' ') + TexteDuree(c.Duree);
        } else {
            l.StrHoraireCours = TxtOuDefaut(u"SupConstNon_placé3", QStringLiteral("non placé")) + QLatin1Char(' ') +
                                TexteDuree(c.Duree);
        }
        // A lesson number belongs to one week, so a course spread over several shows none.
        if (c.Domaine.NombreSemaines() == 1 && FSource.NumeroSeance) {
            const uint32_t numero = FSource.NumeroSeance(c.NumeroCours, c.Domaine.PremiereSemaine());
            auto it = FNumerosSeance.find(numero);
            if (it == FNumerosSeance.end())
                it = FNumerosSeance.insert(numero, QString::number(numero));
            l.StrNumeroSeance = *it;
        }
        l.StrPonderation = Texte(FSource.TextePonderation, c.NumeroCours);
        l.StrTypeCours = Texte(FSource.TexteTypeCours, c.NumeroCours);
        l.StrMatiere = c.LibelleMatiere;
        l.StrEffectif = FSource.Effectif ? FSource.Effectif(c.NumeroCours, FOptions.Domaine) : QStringLiteral("-");
        l.StrRessourcePrincipale = TexteRang(FRessourcesDeRang, FSource.TexteRessource, c.TabRessources, 0);
        l.StrSalle = TexteRang(FSallesDeRang, FSource.TexteSalle, c.TabSalles, 0);
        l.StrSite = TexteRang(FSitesDeRang, FSource.TexteSite, c.TabSites, 0);
        if (FGenreListe == TypeGenreListe::GL_Classe || FGenreListe == TypeGenreListe::GL_Groupe)
            l.StrDiplome = Texte(FSource.TexteDiplome, c.NumeroRessource);
        // M forces one sub-line, even with a single counterpart, to hold the weeks and sessions of
        // a mobile course not placed.
        const uint32_t M = mobileNonPlace && FOptions.TriCours == TypeTriCours::Tri_Matiere ? 1 : 0;
        const uint32_t position = (l.NumeroLigne - 1) % L + 1;
        // The frame stops at the page end: for n = 12 on row 8 of 10, min(11, 10 - 8) = 2
        // sub-lines are framed here and the rest again on the next page.
        l.NombreSousLigne = int32_t(std::min(std::max(n - 1, M), L - position));
    }

    const uint32_t M = mobileNonPlace && FOptions.TriCours == TypeTriCours::Tri_Matiere ? 1 : 0;
    // Memo lines are left out of k because they get rows of their own in the second loop.
    const uint32_t k = std::max(FListeCours->NombreMaxRessourcesCoursListeCourant(false) - 1, M);
    const QStringList memo = rendu.Memo.Actif && FSource.Memo ? FSource.Memo(c.NumeroCours) : QStringList();
    const uint32_t hauteurEnTete = 2;
    for (uint32_t i = 1; i <= k; ++i) {
        int32_t reste = 0;
        if (PositionDansPage() == 0) {
            AjouterEnTeteBloc(false);
            // Unlike the course line's count, this one includes the row that carries it. With k =
            // 11, i = 3 and L = 10, 9 lines remain but 8 fit under the heading, so 8.
            reste = int32_t(std::min<uint32_t>(k - i + 1 + uint32_t(memo.size()), L - hauteurEnTete));
        }
        TypeImpressionOZM& l = NouvelleLigne(TypeGenreLigneOZM::SousListe);
        l.NombreSousLigne = reste;
        l.StrRessourcePrincipale = TexteRang(FRessourcesDeRang, FSource.TexteRessource, c.TabRessources, i);
        l.StrSalle = TexteRang(FSallesDeRang, FSource.TexteSalle, c.TabSalles, i);
        l.StrSite = TexteRang(FSitesDeRang, FSource.TexteSite, c.TabSites, i);
        if (i == 1 && M == 1) {
            l.StrEntete = TexteSemaines(c.NombreSemainesPotentiels);
            l.StrHoraireCours = TexteSeances(c);
        }
    }
    for (qsizetype j = 0; j < memo.size(); ++j) {
        int32_t reste = 0;
        if (PositionDansPage() == 0) {
            AjouterEnTeteBloc(false);
            reste = int32_t(std::min<uint32_t>(uint32_t(memo.size() - j), L - hauteurEnTete));
        }
        TypeImpressionOZM& l = NouvelleLigne(TypeGenreLigneOZM::Memo);
        l.NombreSousLigne = reste;
        l.StrEntete = memo[j];
    }
}

} // namespace orv

/*
 * Lays out the report's lines page by page into the row table, which is emptied first. One of four
 * layouts is picked from the kind of notice and the one-course-per-page setting, and a builder
 * appends the lines. The table's line count is the page position: page breaks are worked out from
 * it and the page height N, so a line added or left out shifts what follows. The list layouts
 * close their pages with TerminerPage, which also writes the comment; the per-page layouts treat
 * the comment as one more kind and pad with empty lines.
 */
#include "screens/impression/rapports/LignesEtatsParticuliers.h"

#include "runtime/traduction/TxtOuDefaut.h"

#include <QRegularExpression>

#include <algorithm>

namespace orv {

namespace {

using G = TypeGenreAImprimer;
using M = TypeMarqueurEtat;

// Lets columns of unequal length share a block: a column with fewer texts than the block has lines
// gives empty cells. The index must not be negative.
QString Ieme(const QStringList& ATextes, qsizetype AIndice)
{
    return AIndice < ATextes.size() ? ATextes[AIndice] : QString();
}

// A kind that gives no text gives one empty text.
QStringList AuMoinsUn(QStringList ATextes)
{
    if (ATextes.isEmpty())
        ATextes.append(QString());
    return ATextes;
}

// Holds the table, settings and texts by reference, so they must outlive it. It expects an empty
// table, since page positions are counted from the table's first line.
class TConstructeurLignes
{
public:
    // A page height below 1 becomes 1, which keeps the divisions and remainders by N defined.
    TConstructeurLignes(TTableEtatsParticuliers& ATable, const TReglagesEtatParticulier& AReglages,
                        ITextesEtatsParticuliers& ATextes, int32_t ALignesParPage)
        : FTable(ATable), FReglages(AReglages), FTextes(ATextes), FN(std::max<int64_t>(ALignesParPage, 1))
    {
        if (FReglages.AvecCommentaire) {
            // "\r\n" is tried first so that it counts as one break. Blank lines inside the comment
            // are kept and take up height.
            FCommentaire = AuMoinsUn(FReglages.Commentaire.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))));
            FC = FCommentaire.size() + 1;
        }
        // A comment block too tall for a page end does not take part in the fitting of the lines.
        FCFlux = FC < FN ? FC : 0;
    }

    void AbsenceParPage(const std::vector<TEnseignantAbsent>& AEnseignants);
    void AbsenceEnListe(const std::vector<TEnseignantAbsent>& AEnseignants);
    void AutresParPage(const std::vector<uint32_t>& ACours);
    void AutresEnListe(const std::vector<uint32_t>& ACours);

private:
    int64_t L() const { return FTable.Nombre(); }
    // With N = 8 and L = 4, three lines fit (8 > 7) but four do not (8 > 8 is false). At L = 8 the
    // multiple is 8 itself, so even zero lines do not fit: Tient(0) fails exactly when a page has
    // just been filled.
    bool Tient(int64_t AK) const
    {
        if (AK >= FN || L() == 0)
            return true;
        // The first multiple of N at L or after it.
        const int64_t multiple = (L() + FN - 1) / FN * FN;
        return multiple > L() + AK;
    }
    bool DebutDePage() const { return L() % FN == 0; }
    // The reference is good only until the next line is added, because the table's vector may
    // reallocate.
    TypeImpressionEtat& Ajouter(M AMarqueur)
    {
        TypeImpressionEtat& l = FTable.Ajouter();
        l.Marqueur = AMarqueur;
        return l;
    }
    void RemplirFinPage()
    {
        while (L() % FN != 0)
            (void)Ajouter(M::Vide);
    }
    // Adds exactly FC lines, the empty one included; the page fitting relies on that count.
    void AjouterCommentaire()
    {
        (void)Ajouter(M::Vide);
        for (qsizetype i = 0; i < FCommentaire.size(); ++i) {
            TypeImpressionEtat& l = Ajouter(M::LigneCommentaire);
            if (i == 0)
                l.NomProf = TitreGenreEtat(G::Commentaire);
            l.Contenu = FCommentaire[i];
        }
    }
    void TerminerPage()
    {
        TypeImpressionEtat* derniere = FTable.Derniere();
        // Nothing printed yet, or the page already ended with its comment.
        if (!derniere || derniere->Marqueur == M::LigneCommentaire)
            return;
        // The mark is set before any line is added, since adding can invalidate the pointer. The
        // frames thus close on the last line of the list, and the padding and the comment come
        // after it.
        if (FC >= FN) {
            derniere->FinDePage = true;
            RemplirFinPage();
            AjouterCommentaire();
            RemplirFinPage();
            return;
        }
        while (FC < FN && !DebutDePage() && Tient(FC))
            (void)Ajouter(M::Vide);
        // Read again because the padding may have added lines, and the last of them is the one to
        // mark.
        FTable.Derniere()->FinDePage = true;
        if (FReglages.AvecCommentaire)
            AjouterCommentaire();
    }
    // The kinds of one course, one course per page: each kind's texts kept on one page.
    void Genres(const std::vector<G>& AGenres, uint32_t ACours, const TEnseignantAbsent* AProf,
                const TypeDomaine& AAbsence)
    {
        for (const G genre : AGenres) {
            // A kind without text still gets one line, so its title is printed.
            const QStringList textes = AuMoinsUn(TextesGenre(genre, ACours, AProf, AAbsence, true));
            // At the very start of a later page Tient also says no, but RemplirFinPage then adds
            // nothing and the group starts there.
            if (!Tient(textes.size()))
                RemplirFinPage();
            for (qsizetype i = 0; i < textes.size(); ++i) {
                TypeImpressionEtat& l = Ajouter(M::LigneContenu);
                if (i == 0)
                    l.Titre = TitreGenreEtat(genre);
                l.Contenu = textes[i];
            }
            if ((L() + 1) % FN != 0)
                (void)Ajouter(M::Vide);
        }
    }
    std::vector<G> Optionnels() const
    {
        std::vector<G> g;
        if (FReglages.AvecMemo)
            g.push_back(G::Memo);
        if (FReglages.AvecType)
            g.push_back(G::TypeCours);
        if (FReglages.AvecCommentaire)
            g.push_back(G::Commentaire);
        return g;
    }
    // The teacher, the absence dates and the comment come from the arguments or the settings; the
    // other kinds are asked of the course. AAbsence is read for AbsenceProf alone.
    QStringList TextesGenre(G AGenre, uint32_t ACours, const TEnseignantAbsent* AProf, const TypeDomaine& AAbsence,
                            bool AParPage)
    {
        switch (AGenre) {
        case G::ProfesseurCourant:
            return AProf ? QStringList{AProf->Nom} : QStringList{};
        case G::AbsenceProf:
            return FTextes.TextesDates(ACours, AAbsence, AParPage);
        case G::Commentaire:
            return FCommentaire;
        default:
            return FTextes.Textes(AGenre, ACours, AParPage);
        }
    }
    TypeDomaine Absence(const TEnseignantAbsent& AProf, uint32_t ACours)
    {
        // Absent in weeks 12 to 30, period 1 to 20, course in weeks 10 to 14: weeks 12 to 14
        // remain.
        return AProf.Absence & FReglages.Periode & FTextes.SemainesCours(ACours);
    }

    TTableEtatsParticuliers& FTable;
    const TReglagesEtatParticulier& FReglages;
    ITextesEtatsParticuliers& FTextes;
    const int64_t FN;
    QStringList FCommentaire;
    // Height of the comment block with its leading empty line, 0 without a comment: two lines of
    // text give 3.
    int64_t FC = 0;
    // Lines to keep free at the foot of a list page: FC, or 0 when the block is as tall as a page.
    int64_t FCFlux = 0;
};

void TConstructeurLignes::AbsenceParPage(const std::vector<TEnseignantAbsent>& AEnseignants)
{
    std::vector<G> genres{G::ProfesseurCourant, G::AbsenceProf, G::Horaire, G::Diplome, G::Matiere, G::Salle};
    for (const G g : Optionnels())
        genres.push_back(g);
    for (const TEnseignantAbsent& prof : AEnseignants)
        for (const uint32_t cours : prof.Cours) {
            const TypeDomaine absence = Absence(prof, cours);
            // Skipped before anything is added, so such a course leaves no blank page.
            if (absence.EstVide())
                continue;
            Genres(genres, cours, &prof, absence);
            RemplirFinPage();
        }
}

void TConstructeurLignes::AbsenceEnListe(const std::vector<TEnseignantAbsent>& AEnseignants)
{
    const QString suite = TxtOuDefaut(u"SupConstSuiteEntreParentheses", QStringLiteral("(suite)"));
    for (const TEnseignantAbsent& prof : AEnseignants) {
        // Reset for each teacher: the plain name goes on the first line printed, even when that
        // line opens a page.
        bool premiere = true;
        for (const uint32_t cours : prof.Cours) {
            const TypeDomaine absence = Absence(prof, cours);
            if (absence.EstVide())
                continue;
            // At least one text, so the loop below runs and the course is printed even without a
            // date text.
            const QStringList periodes = AuMoinsUn(FTextes.TextesDates(cours, absence, false));
            const QStringList diplomes = FTextes.Textes(G::Diplome, cours, false);
            const QStringList matieres = FTextes.Textes(G::Matiere, cours, false);
            const QStringList horaires = FTextes.Textes(G::Horaire, cours, false);
            const QStringList salles = FTextes.Textes(G::Salle, cours, false);
            const QStringList memos = FReglages.AvecMemo ? FTextes.Textes(G::Memo, cours, false) : QStringList{};
            const QStringList types = FReglages.AvecType ? FTextes.Textes(G::TypeCours, cours, false) : QStringList{};
            // Subjects, times and types do not raise the height; their texts past h are not
            // printed.
            const qsizetype h = std::max<qsizetype>({1, diplomes.size(), salles.size(), memos.size()});
            // Tests the first period's block alone; the blocks of further periods can be split by
            // the test made after each line.
            if (!Tient(h + FCFlux))
                TerminerPage();
            for (const QString& periode : periodes)
                for (qsizetype i = 0; i < h; ++i) {
                    // Read before the line is added, as adding it moves L off the page start. L >
                    // 0 leaves out the report's first line.
                    const bool debut = DebutDePage() && L() > 0;
                    TypeImpressionEtat& l = Ajouter(M::LigneContenu);
                    if (premiere)
                        l.NomProf = prof.Nom;
                    else if (debut)
                        l.NomProf = prof.Nom + QLatin1Char(' ') + suite;
                    premiere = false;
                    if (i == 0)
                        l.Periode = periode;
                    l.Diplome = Ieme(diplomes, i);
                    l.Matiere = Ieme(matieres, i);
                    l.Place = Ieme(horaires, i);
                    l.Salle = Ieme(salles, i);
                    l.Memo = Ieme(memos, i);
                    l.TypeCours = Ieme(types, i);
                    if (!Tient(FCFlux))
                        TerminerPage();
                }
            (void)Ajouter(M::Vide);
        }
    }
    // Closes the last page; it adds nothing to an empty table or after a comment just written.
    TerminerPage();
}

void TConstructeurLignes::AutresParPage(const std::vector<uint32_t>& ACours)
{
    std::vector<G> genres{G::Diplome, G::Matiere, G::TousLesProfesseurs, G::Date, G::Horaire, G::Salle};
    for (const G g : Optionnels())
        genres.push_back(g);
    bool premier = true;
    for (const uint32_t cours : ACours) {
        // Padding comes before each later course, so the last course's page is not filled up.
        if (!premier)
            RemplirFinPage();
        premier = false;
        // No teacher or absence is needed, as the kinds listed above include neither
        // ProfesseurCourant nor AbsenceProf.
        Genres(genres, cours, nullptr, TypeDomaine());
    }
}

void TConstructeurLignes::AutresEnListe(const std::vector<uint32_t>& ACours)
{
    for (const uint32_t cours : ACours) {
        const QStringList dates = AuMoinsUn(FTextes.Textes(G::Date, cours, false));
        const QStringList diplomes = FTextes.Textes(G::Diplome, cours, false);
        const QStringList profs = FTextes.Textes(G::TousLesProfesseurs, cours, false);
        const QStringList matieres = FTextes.Textes(G::Matiere, cours, false);
        const QStringList horaires = FTextes.Textes(G::Horaire, cours, false);
        const QStringList salles = FTextes.Textes(G::Salle, cours, false);
        const QStringList memos = FReglages.AvecMemo ? FTextes.Textes(G::Memo, cours, false) : QStringList{};
        const QStringList types = FReglages.AvecType ? FTextes.Textes(G::TypeCours, cours, false) : QStringList{};
        for (const QString& date : dates) {
            // Teachers count here, unlike in the absence list, because each has a line of its own.
            // The block is repeated and fitted anew for each date.
            const qsizetype h = std::max<qsizetype>({1, diplomes.size(), profs.size(), salles.size(), memos.size()});
            if (!Tient(h + FCFlux))
                TerminerPage();
            for (qsizetype i = 0; i < h; ++i) {
                TypeImpressionEtat& l = Ajouter(M::LigneContenu);
                l.NomProf = Ieme(profs, i);
                l.Diplome = Ieme(diplomes, i);
                l.Matiere = Ieme(matieres, i);
                l.Place = Ieme(horaires, i);
                l.Salle = Ieme(salles, i);
                l.Memo = Ieme(memos, i);
                l.TypeCours = Ieme(types, i);
                if (i == 0)
                    l.Periode = date;
                if (!Tient(FCFlux))
                    TerminerPage();
            }
            // No separator after a page that has just been filled, so the next page does not open
            // on an empty line.
            if (!DebutDePage())
                (void)Ajouter(M::Vide);
        }
    }
    TerminerPage();
}

} // namespace

const TypeImpressionEtat& TTableEtatsParticuliers::Ligne(int32_t ARang) const
{
    // Static, so the reference returned for a rank outside the table stays valid.
    static const TypeImpressionEtat vide{};
    return ARang >= 1 && ARang <= Nombre() ? FLignes[size_t(ARang - 1)] : vide;
}

TypeImpressionEtat& TTableEtatsParticuliers::Ajouter()
{
    TypeImpressionEtat l;
    // Taken from the size before insertion, which keeps a line's number equal to its rank in
    // Ligne.
    l.NumeroLigne = uint32_t(FLignes.size() + 1);
    return FLignes.emplace_back(std::move(l));
}

QString TitreGenreEtat(TypeGenreAImprimer AGenre)
{
    QString t;
    switch (AGenre) {
    case G::ProfesseurCourant:
    case G::TousLesProfesseurs: t = TxtOuDefaut(u"SupConstEnseignant10", QStringLiteral("Enseignant")); break;
    case G::AbsenceProf: t = TxtOuDefaut(u"EcrImpEtatsParticuliersSERAABSENT", QStringLiteral("Sera absent")); break;
    case G::Diplome: t = TxtOuDefaut(u"SupConstDiplome7", QStringLiteral("Promotion")); break;
    case G::Matiere: t = TxtOuDefaut(u"SupConstMatiere7", QStringLiteral("Matière")); break;
    case G::Date: t = TxtOuDefaut(u"EcrImpEtatsParticuliersDATE", QStringLiteral("Date")); break;
    case G::Horaire: t = TxtOuDefaut(u"EcrImpEtatsParticuliersHORAIRE", QStringLiteral("Horaire")); break;
    case G::Salle: t = TxtOuDefaut(u"SupConstSalle5", QStringLiteral("Salle")); break;
    case G::Memo: t = TxtOuDefaut(u"EcrImpEtatsParticuliersMemo", QStringLiteral("Mémo")); break;
    case G::TypeCours: t = TxtOuDefaut(u"EcrImpEtatsParticuliersTYPE", QStringLiteral("Type")); break;
    case G::Commentaire: t = TxtOuDefaut(u"EcrImpEtatsParticuliersCOMMENTAIRE", QStringLiteral("Commentaire")); break;
    }
    return t + QStringLiteral(" :");
}

void RemplirLignesEtatsParticuliers(TTableEtatsParticuliers& ATable, const TReglagesEtatParticulier& AReglages,
                                    const std::vector<uint32_t>& ACours,
                                    const std::vector<TEnseignantAbsent>& AEnseignants,
                                    ITextesEtatsParticuliers& ATextes, int32_t ALignesParPage)
{
    // Starts numbering and page positions again from zero, whatever an earlier run left.
    ATable = TTableEtatsParticuliers();
    TConstructeurLignes c(ATable, AReglages, ATextes, ALignesParPage);
    const bool absence = AReglages.Etat == TypeEtatAImprimer::AbsenceEnseignant;
    // Absence notices read AEnseignants and ignore ACours; the other kinds do the reverse.
    if (absence && AReglages.AvecUnCoursParPage)
        c.AbsenceParPage(AEnseignants);
    else if (absence)
        c.AbsenceEnListe(AEnseignants);
    else if (AReglages.AvecUnCoursParPage)
        c.AutresParPage(ACours);
    else
        c.AutresEnListe(ACours);
}

} // namespace orv

/*
 * Holds users, groups and articles in plain containers that a test fills, and answers the
 * protection questions from them by lookup. A second class stands in for the changes: it turns
 * each request into a text, appends it to a list and answers success or a chosen refusal. The two
 * share no state, so a recorded change alters nothing that the source answers afterwards. A test
 * therefore fills the source, runs the code under test on both, then compares the recorded calls
 * with those it expects.
 */
#pragma once
// For the tests of the protection: a source of users, groups and articles held in memory, and
// modifications that note each call ("ModifierProtection(c,p,o)", "CreerProtection(c,g|u,n)",
// "SupprimerProtection(n)", "AccesLimite(s,p,o)", "AjouterSalles(...)", "EnleverSalles(...)").
//
//   test::TSourceProtectionEssai s;
//   s.Utilisateur(1, "Anne", 11, 100);           // users-file number, name, copy, group
//   s.Groupe(100, "Profs", 1000);
//   s.Article(7, true, 11, {{Grp, 1000}});
//
// Threads: one thread, the test's.

#include "operations/protection/SourceProtection.h"

#include <QStringList>

#include <map>

namespace orv::test {

struct TArticleProtectionEssai
{
    bool Protege = false;
    uint32_t Proprietaire = 0; // copy
    std::vector<TypeAdministre> Autorisations;
    // Article() writes false here, so a test that needs a child course sets this through Articles
    // after calling Article().
    bool Fils = false;
};

class TSourceProtectionEssai : public ISourceProtection
{
public:
    // Appends without looking for duplicates. The lookups below stop at the first match, so of two
    // users with the same copy or name, the earlier one answers.
    void Utilisateur(uint32_t ANumero, const QString& ANom, uint32_t ACopie, uint32_t AGroupe,
                     bool AAdministrateur = false)
    {
        TypeUtilisateurProtection u;
        u.Numero = ANumero;
        u.Nom = ANom;
        u.Copie = ACopie;
        u.Groupe = AGroupe;
        u.Administrateur = AAdministrateur;
        u.Modifiant = true;
        // Group 0 means no group, and such a user gets no modification right through a group.
        u.GroupeModifiant = AGroupe != 0;
        Users.push_back(u);
    }
    void Groupe(uint32_t ANumero, const QString& ANom, uint32_t ACopie)
    {
        // The braces follow the field order number, copy, name, which differs from the parameter
        // order number, name, copy.
        Groups.push_back({ANumero, ACopie, ANom, true});
    }
    void Article(uint32_t ANumero, bool AProtege, uint32_t AProprietaire, std::vector<TypeAdministre> AAutorisations = {})
    {
        // A second call for the same number replaces the whole entry, its authorisations and child
        // mark included.
        Articles[ANumero] = {AProtege, AProprietaire, std::move(AAutorisations), false};
    }
    // The number of the protection relation of an authorisation: article × 100 + its position.
    static uint32_t NumeroProtection(uint32_t AArticle, size_t APosition)
    {
        // The first authorisation of article 7 gets 7 × 100 + 0 + 1 = 701, the second 702. Numbers
        // stay distinct between articles while each has at most 100 authorisations: a 101st on
        // article 7 would give 801, the first number of article 8.
        return AArticle * 100 + static_cast<uint32_t>(APosition) + 1;
    }

    std::vector<TypeUtilisateurProtection> Utilisateurs() override { return Users; }
    std::vector<TypeGroupeProtection> Groupes() override { return Groups; }
    uint32_t UtilisateurConnecte() override { return Connecte; }
    bool ConnecteAdministrateur() override { return Administrateur; }
    uint32_t OriginalDeCopie(uint32_t ACopie) override
    {
        // Copy 0 stands for no copy: it answers 0 even if a user was registered with copy 0.
        for (const TypeUtilisateurProtection& u : Users)
            if (ACopie != 0 && u.Copie == ACopie)
                return u.Numero;
        return 0;
    }
    uint32_t CopieDeNom(const QString& ANom) override
    {
        for (const TypeUtilisateurProtection& u : Users)
            if (u.Nom == ANom)
                return u.Copie;
        return 0;
    }
    QString NomAdministre(const TypeAdministre& A) override
    {
        // Both branches compare copy numbers, not users-file or group numbers. With Groupe(100,
        // "Profs", 1000), a group authorisation for 1000 reads "Profs" and one for 100 reads
        // empty.
        if (A.Genre == TypeGenreAdministre::Grp) {
            for (const TypeGroupeProtection& g : Groups)
                if (g.Copie == A.NumeroAdministre)
                    return g.Nom;
        } else
            for (const TypeUtilisateurProtection& u : Users)
                if (u.Copie == A.NumeroAdministre)
                    return u.Nom;
        return {};
    }
    bool ArticleExiste(uint32_t A) override { return Articles.contains(A); }
    TypeProtectionAcces Protection(uint32_t A) override
    {
        // An unknown article reads as free. Testing contains first keeps operator[] from inserting
        // an empty article, which would make ArticleExiste answer true later.
        return Articles.contains(A) && Articles[A].Protege ? TypeProtectionAcces::AccesProtege
                                                           : TypeProtectionAcces::AccesLibre;
    }
    uint32_t Proprietaire(uint32_t A) override { return Articles.contains(A) ? Articles[A].Proprietaire : 0; }
    std::vector<TypeAutorisationArticle> Autorisations(uint32_t A) override
    {
        std::vector<TypeAutorisationArticle> r;
        // The numbers come from the current positions at each read, so erasing an authorisation
        // from Articles renumbers those after it.
        if (Articles.contains(A))
            for (size_t i = 0; i < Articles[A].Autorisations.size(); ++i)
                r.push_back({Articles[A].Autorisations[i], NumeroProtection(A, i)});
        return r;
    }
    bool EstCoursFils(uint32_t A) override { return Articles.contains(A) && Articles[A].Fils; }
    std::vector<TypeAdministre> AutorisationsModele(uint32_t AModele) override
    {
        return Modeles.contains(AModele) ? Modeles[AModele] : std::vector<TypeAdministre>{};
    }

    std::vector<TypeUtilisateurProtection> Users;
    std::vector<TypeGroupeProtection> Groups;
    std::map<uint32_t, TArticleProtectionEssai> Articles;
    std::map<uint32_t, std::vector<TypeAdministre>> Modeles;
    // Set directly by the test. Neither this nor Administrateur is derived from Users, so the
    // administrator flag given to Utilisateur() has no effect on ConnecteAdministrateur().
    uint32_t Connecte = 0;
    bool Administrateur = true;
};

// Each override formats its arguments and hands the text to Noter, whose status it returns. The
// name written in the text can be shorter than the method's, and it is the written one that
// Refusees must hold: "CreerProtection", not "CreerProtectionCours".
class TModificationsProtectionEssai : public IModificationsProtection
{
public:
    TStatut ModifierProtectionCours(uint32_t C, TypeProtectionAcces P, uint32_t O) override
    {
        return Noter(QStringLiteral("ModifierProtection(%1,%2,%3)").arg(C).arg(static_cast<int>(P)).arg(O));
    }
    TStatut CreerProtectionCours(uint32_t C, const TypeAdministre& A) override
    {
        // A group of copy 1000 authorised on course 7 is recorded as "CreerProtection(7,g,1000)";
        // any other kind is written "u".
        return Noter(QStringLiteral("CreerProtection(%1,%2,%3)")
                         .arg(C)
                         .arg(A.Genre == TypeGenreAdministre::Grp ? QStringLiteral("g") : QStringLiteral("u"))
                         .arg(A.NumeroAdministre));
    }
    TStatut SupprimerProtectionCours(uint32_t N) override
    {
        return Noter(QStringLiteral("SupprimerProtection(%1)").arg(N));
    }
    TStatut ModifierAccesLimiteSalle(uint32_t S, TypeProtectionAcces P, uint32_t O) override
    {
        return Noter(QStringLiteral("AccesLimite(%1,%2,%3)").arg(S).arg(static_cast<int>(P)).arg(O));
    }
    TStatut AjouterProtectionsSalles(const std::vector<uint32_t>& S, const std::vector<uint32_t>& G,
                                     const std::vector<uint32_t>& U) override
    {
        // Rooms 1 and 2 with group 1000 and no user give "AjouterSalles(1,2|1000|)": an empty list
        // leaves its place empty but keeps the bars.
        return Noter(QStringLiteral("AjouterSalles(%1|%2|%3)").arg(Liste(S), Liste(G), Liste(U)));
    }
    TStatut EnleverProtectionsSalles(const std::vector<uint32_t>& S, const std::vector<uint32_t>& G,
                                     const std::vector<uint32_t>& U) override
    {
        return Noter(QStringLiteral("EnleverSalles(%1|%2|%3)").arg(Liste(S), Liste(G), Liste(U)));
    }
    // Keeps the order of the vector, so an expected text must list the numbers in the order the
    // code under test sends them.
    static QString Liste(const std::vector<uint32_t>& A)
    {
        QStringList l;
        for (uint32_t x : A)
            l << QString::number(x);
        return l.join(QLatin1Char(','));
    }

    // Records the call; a call whose operation name is in Refusees fails with "Refus de <name>".
    TStatut Noter(const QString& AAppel)
    {
        // Recorded before the refusal is decided, so a refused call appears in Appels too.
        Appels << AAppel;
        const QString operation = AAppel.left(AAppel.indexOf(QLatin1Char('(')));
        return Refusees.contains(operation) ? TStatut::Echec(QStringLiteral("Refus de ") + operation) : TStatut::Succes();
    }

    // Grows over the life of the object, in call order; a test with several phases clears it
    // between them.
    QStringList Appels;
    QStringList Refusees;
};

} // namespace orv::test

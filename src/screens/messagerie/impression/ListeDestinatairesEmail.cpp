/*
 * Works on a private copy of an address book: Remplir reads it in, the edits change the copy, and
 * Valider writes it back. The rows stay sorted by FTri, so Creer, ModifierNom, ModifierEmail and
 * Trier can move them and an index must not be kept across these calls. Uniqueness of addresses is
 * tested with an exact ==, while the order goes through Comparer.
 */
#include "screens/messagerie/impression/ListeDestinatairesEmail.h"

#include "mail/reglages/TableEmailDestinataires.h"
#include "platform/rtl/Locale.h"

#include <algorithm>

namespace orv {

namespace {

int Comparer(const QString& A, const QString& B)
{
    return CompareTextFr(A, B);
}

} // namespace

QString TListeDestinatairesEmail::MsgDestinataireDejaPresent()
{
    return QStringLiteral("Destinataire déjà dans la liste");
}

void TListeDestinatairesEmail::Remplir(const TTableEmailDestinataires& ACommun, const TTableEmailDestinataires& ACoches)
{
    FLignes.clear();
    FTri = TypeTri::ParNomEmail;
    for (int32_t i = 0; i < ACommun.NombreElements(); ++i) {
        const QString email = ACommun.EmailDeElement(i);
        // The first entry with a given address wins and later ones are skipped; -1 excludes no row
        // from the search.
        if (EmailAilleurs(email, -1))
            continue;
        // The tick depends on the address alone, whatever name ACoches gives it. An address found
        // only in ACoches gets no row.
        FLignes.push_back({ACoches.EmailPresent(email), ACommun.NomDeElement(i), email});
    }
    Ordonner();
}

void TListeDestinatairesEmail::Ordonner()
{
    const bool parNom = FTri == TypeTri::ParNomEmail;
    // The second key settles equal first keys: two rows named Dupont are ordered by address. Rows
    // equal on both keep their relative order.
    std::stable_sort(FLignes.begin(), FLignes.end(), [parNom](const TLigne& A, const TLigne& B) {
        const int premier = parNom ? Comparer(A.Nom, B.Nom) : Comparer(A.Email, B.Email);
        if (premier != 0)
            return premier < 0;
        return (parNom ? Comparer(A.Email, B.Email) : Comparer(A.Nom, B.Nom)) < 0;
    });
}

void TListeDestinatairesEmail::Trier(TypeTri ATri)
{
    // Remembered so that later edits sort the same way.
    FTri = ATri;
    Ordonner();
}

void TListeDestinatairesEmail::Basculer(int32_t AIndex)
{
    if (AIndex >= 0 && AIndex < NombreLignes())
        FLignes[size_t(AIndex)].Selectionne = !FLignes[size_t(AIndex)].Selectionne;
}

bool TListeDestinatairesEmail::ToutesCochees() const
{
    // all_of is true on an empty vector, hence the separate test.
    return !FLignes.empty() && std::all_of(FLignes.begin(), FLignes.end(), [](const TLigne& L) { return L.Selectionne; });
}

void TListeDestinatairesEmail::BasculerTout()
{
    // Decided once before the loop, which changes the answer as it goes: with two of three rows
    // ticked, all three end up ticked.
    const bool cocher = !ToutesCochees();
    for (TLigne& l : FLignes)
        l.Selectionne = cocher;
}

bool TListeDestinatairesEmail::EmailAilleurs(const QString& AEmail, int32_t ASauf) const
{
    for (int32_t i = 0; i < NombreLignes(); ++i)
        if (i != ASauf && FLignes[size_t(i)].Email == AEmail)
            return true;
    return false;
}

bool TListeDestinatairesEmail::ModifierNom(int32_t AIndex, const QString& ANom)
{
    if (AIndex < 0 || AIndex >= NombreLignes())
        return false;
    const QString nom = ANom.trimmed();
    // Addresses already differ by ==, so a refusal here needs two addresses that Comparer holds
    // equal all the same.
    for (int32_t i = 0; i < NombreLignes(); ++i)
        if (i != AIndex && Comparer(FLignes[size_t(i)].Nom, nom) == 0 &&
            Comparer(FLignes[size_t(i)].Email, FLignes[size_t(AIndex)].Email) == 0)
            return false;
    FLignes[size_t(AIndex)].Nom = nom;
    Ordonner();
    return true;
}

bool TListeDestinatairesEmail::ModifierEmail(int32_t AIndex, const QString& AEmail)
{
    if (AIndex < 0 || AIndex >= NombreLignes())
        return false;
    const QString email = AEmail.trimmed();
    // Answers true without sorting, as nothing has moved.
    if (email == FLignes[size_t(AIndex)].Email)
        return true;
    if (email.isEmpty() || EmailAilleurs(email, AIndex))
        return false;
    FLignes[size_t(AIndex)].Email = email;
    Ordonner();
    return true;
}

bool TListeDestinatairesEmail::Creer(const QString& ANom, const QString& AEmail)
{
    const QString email = AEmail.trimmed();
    if (email.isEmpty() || EmailAilleurs(email, -1))
        return false;
    FLignes.push_back({true, ANom.trimmed(), email});
    Ordonner();
    return true;
}

void TListeDestinatairesEmail::Supprimer(int32_t AIndex)
{
    // Erasing keeps the others in order, so no sort follows; an index out of range is ignored.
    if (AIndex >= 0 && AIndex < NombreLignes())
        FLignes.erase(FLignes.begin() + AIndex);
}

void TListeDestinatairesEmail::Valider(TTableEmailDestinataires& ACommun, TTableEmailDestinataires& ACoches) const
{
    // Both tables are emptied before anything is added; the rows are copies, so they survive this.
    ACommun.Vider();
    ACoches.Vider();
    for (const TLigne& l : FLignes) {
        (void)ACommun.AjouterElement(l.Nom, l.Email);
        if (l.Selectionne)
            (void)ACoches.AjouterElement(l.Nom, l.Email);
    }
}

} // namespace orv

#pragma once
// TListeDestinatairesEmail: the rows of the address book dialog ("Liste des destinataires"):
// one row per named address of the book, ticked when it is among the addresses of the field the
// book was opened from, sorted by name then address or by address then name (case ignored, in
// the user's locale). Two rows never share an address, nor a name with an address: the refused
// edits answer false and change nothing. Validated, the rows in their order become the whole
// book, the ticked ones the ticked list.
//
//   TListeDestinatairesEmail l;
//   l.Remplir(carnet, coches);
//   if (!l.Creer(QStringLiteral("CPE"), QStringLiteral("cpe@lycee.fr"))) ... "Destinataire déjà dans la liste"
//   l.Valider(carnet, coches);
//
// Threads: plain values; one thread at a time.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TTableEmailDestinataires;

class TListeDestinatairesEmail
{
public:
    struct TLigne
    {
        bool Selectionne = false;
        QString Nom;
        QString Email;
    };
    enum class TypeTri : uint8_t { ParNomEmail, ParEmailNom };

    // The book's entries in its order, an address already in the rows left out; sorted by name.
    void Remplir(const TTableEmailDestinataires& ACommun, const TTableEmailDestinataires& ACoches);
    const std::vector<TLigne>& Lignes() const { return FLignes; }
    int32_t NombreLignes() const { return int32_t(FLignes.size()); }
    TypeTri Tri() const { return FTri; }
    void Trier(TypeTri ATri);

    void Basculer(int32_t AIndex);
    bool ToutesCochees() const;
    // Ticks every row unless all are ticked, then unticks them all.
    void BasculerTout();

    // The name (trimmed) of a row; false when another row then has the same name and address.
    bool ModifierNom(int32_t AIndex, const QString& ANom);
    // The address (trimmed) of a row; unchanged does nothing; false when another row has it.
    bool ModifierEmail(int32_t AIndex, const QString& AEmail);
    // A new ticked row; false when its address (trimmed) is empty or already present.
    bool Creer(const QString& ANom, const QString& AEmail);
    void Supprimer(int32_t AIndex);

    // Both lists emptied, then every row into the book, the ticked rows also into the ticked list.
    void Valider(TTableEmailDestinataires& ACommun, TTableEmailDestinataires& ACoches) const;

    // "Destinataire déjà dans la liste"
    static QString MsgDestinataireDejaPresent();

private:
    bool EmailAilleurs(const QString& AEmail, int32_t ASauf) const;
    void Ordonner();

    std::vector<TLigne> FLignes;
    TypeTri FTri = TypeTri::ParNomEmail;
};

} // namespace orv

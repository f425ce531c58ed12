#pragma once
// TTableEmailDestinataires: the named e-mail addresses the user typed by hand when mailing
// printouts, offered again later. Entries keep their order; no two share an address and none
// has an empty one. Kept in the user's print settings under "EmailsDestinataires": one sub-tree
// per entry, "No0", "No1"…, each with "Nom" and "Email".
//
//   TTableEmailDestinataires t;
//   t.AjouterElement("Hélène Durand", "h.durand@lycee.fr");    // true
//   t.AjouterElement("H. Durand", "h.durand@lycee.fr");        // false: already there
//   t.EcrireProps(options);
//
// Threads: plain values; one thread at a time.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TProprietes;

class TTableEmailDestinataires
{
public:
    void Vider() { FTable.clear(); }
    // False, adding nothing, when the address is empty or already present.
    bool AjouterElement(const QString& ANom, const QString& AEmail);
    // An entry has exactly this address (case counts).
    bool EmailPresent(const QString& AEmail) const;
    // Every entry of ATable, in its order, as AjouterElement adds them.
    void Add(const TTableEmailDestinataires& ATable);

    int32_t NombreElements() const { return int32_t(FTable.size()); }
    // The entry at that position, from 0; empty past the end.
    QString NomDeElement(int32_t APosition) const;
    QString EmailDeElement(int32_t APosition) const;
    // The name of the entry with that address; empty when there is none.
    QString NomDeEmail(const QString& AEmail) const;

    // Adds the entries of "EmailsDestinataires" (when present), in their numbers' order, without
    // emptying the list first: entries without an address, or with one already present, are
    // dropped.
    void LireProps(const TProprietes& AProp);
    // "EmailsDestinataires" made when missing, emptied, then one sub-tree per entry.
    void EcrireProps(TProprietes& AProp) const;

private:
    struct TEntree
    {
        QString Nom;
        QString Email;
    };
    std::vector<TEntree> FTable;
};

} // namespace orv

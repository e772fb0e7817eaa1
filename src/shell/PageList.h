#pragma once

// The page list of an output run: the preview's drop-down list or the
// page-selection dialog's list box. Each entry carries the key of the page
// it draws as its item data (Qt::UserRole).

#include "registry/PageCatalogue.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace tarvik {

inline void AddPageEntry(QComboBox& list, const CatalogueRow& row)
{
    list.addItem(QString::fromStdString(row.title), QString::fromStdString(row.key));
}

inline void AddPageEntry(QListWidget& list, const CatalogueRow& row)
{
    auto* item = new QListWidgetItem(QString::fromStdString(row.title));
    item->setData(Qt::UserRole, QString::fromStdString(row.key));
    list.addItem(item);
}

// Replaces the list's entries with the rows' titles, each with its row's
// key. List is a QComboBox or a QListWidget; it raises no selection events
// while it is filled.
template <class List>
void FillPageList(List& list, const std::vector<CatalogueRow>& rows)
{
    const QSignalBlocker quiet(&list);
    list.clear();
    for (const CatalogueRow& row : rows)
        AddPageEntry(list, row);
}

// The key of list entry k, or nothing when k names no entry.
inline std::optional<std::string> PageKeyAt(const QComboBox& list, int k)
{
    if (k < 0 || k >= list.count())
        return std::nullopt;
    return list.itemData(k).toString().toStdString();
}

inline std::optional<std::string> PageKeyAt(const QListWidget& list, int k)
{
    if (k < 0 || k >= list.count())
        return std::nullopt;
    return list.item(k)->data(Qt::UserRole).toString().toStdString();
}

} // namespace tarvik

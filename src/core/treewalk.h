#pragma once

#include <QAbstractItemModel>
#include <QPair>
#include <QVector>

#include <utility>

// Depth-first walks on an explicit stack: trees from imported files and from sync can be deeper
// than the call stack allows.
class TreeWalk
{
public:
    // Visits every node below root in pre-order (a node, then its whole subtree; siblings in the
    // order children() lists them); root itself is not visited. visit(node) returns whether to go
    // below that node. A node is only looked at when it is taken off the stack, so a visited set
    // kept by visit() sees exactly what a recursive walk would.
    template <typename Node, typename Children, typename Visit>
    static void below(const Node &root, Children children, Visit visit)
    {
        QVector<Node> stack;
        pushReversed(stack, children(root));
        run(stack, children, visit);
    }

    // The same walk with root visited first.
    template <typename Node, typename Children, typename Visit>
    static void from(const Node &root, Children children, Visit visit)
    {
        QVector<Node> stack { root };
        run(stack, children, visit);
    }

    // The first-column indexes of parent's rows, for walks over an item model.
    static QVector<QModelIndex> rowsOf(const QAbstractItemModel &model, const QModelIndex &parent)
    {
        QVector<QModelIndex> rows;
        const int count = model.rowCount(parent);
        rows.reserve(count);
        for (int row = 0; row < count; ++row)
            rows.append(model.index(row, 0, parent));
        return rows;
    }

    // Visits every row below parent in pre-order with its depth (parent's own rows at 0), for walks
    // over an item model. visit(index, depth) returns whether to go below that row.
    template <typename Visit>
    static void rowsBelow(const QAbstractItemModel &model, const QModelIndex &parent, Visit visit)
    {
        using Row = QPair<QModelIndex, int>;
        const auto children = [&model](const Row &row) {
            QVector<Row> rows;
            for (const QModelIndex &index : rowsOf(model, row.first))
                rows.append({ index, row.second + 1 });
            return rows;
        };
        below(Row { parent, -1 }, children, [&visit](const Row &row) { return visit(row.first, row.second); });
    }

    // Deletes the nodes with everything below them. childList(node) gives a node's own child
    // list; it is emptied before the node is deleted, so no destructor recurses.
    template <typename List, typename ChildList>
    static void deleteSubtrees(List nodes, ChildList childList)
    {
        while (!nodes.isEmpty()) {
            auto *node = nodes.takeLast();
            nodes += std::exchange(childList(node), List());
            delete node;
        }
    }

private:
    template <typename Node, typename List>
    static void pushReversed(QVector<Node> &stack, const List &list)
    {
        for (auto it = list.crbegin(); it != list.crend(); ++it)
            stack.append(*it);
    }

    template <typename Node, typename Children, typename Visit>
    static void run(QVector<Node> &stack, Children &children, Visit &visit)
    {
        while (!stack.isEmpty()) {
            const Node node = stack.takeLast();
            if (visit(node))
                pushReversed(stack, children(node));
        }
    }
};
